/*
 * Replaces the session's guess-fist records with the answer's, shortens their texts and refreshes
 * the record list if it is found.
 */
#include "engine/utf8.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "pastimes/records/guess_fist_record_layer.h"

namespace bxxl {

void pt_ROLE_RPSRecordGet_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    constexpr size_t LongestLine = 511;
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->guessFistRecords = readList<GuessFistRecordData_NET>(in);
    for (auto& record : session->guessFistRecords) record.text = engine::cutUtf8(record.text, LongestLine);
    // UpdataLayer() reads the session, so storing and cutting come first.
    if (auto* popup = screens().find<GuessFistRecordLayer>()) popup->UpdataLayer();
}

}  // namespace bxxl
