/*
 * Keeps the server list message for later, and reads it into the session before the server screen
 * opens.
 */
#include "engine/utf8.h"
#include "login/servers/section_cache.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_SectionGet_RESP_handler::saveData(std::string_view message) {
    saveSectionCache(message);
}

void pt_SectionGet_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    constexpr size_t LongestName = 199;  // bytes
    // Must come before the screen change, because SectionLayer fills its bars from this list in
    // init.
    session->serverList = readList<SectionData_NET>(in);
    for (SectionData_NET& server : session->serverList) server.name = engine::cutUtf8(server.name, LongestName);
    screens().loginToSection();
}

}  // namespace bxxl
