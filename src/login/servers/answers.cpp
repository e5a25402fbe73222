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
    session->serverList = readList<SectionData_NET>(in);
    screens().loginToSection();
}

}  // namespace bxxl
