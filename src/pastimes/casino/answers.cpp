/*
 * Reads the server's casino answers off the stream and passes the results on to the screens. The
 * handlers check for a refusal first and then read the fields in wire order, so the reads must not
 * be reordered. Where an answer brings the player's changed record, that is taken in before the
 * hall rewrites the points, and it is taken in even when the hall is no longer open.
 */
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "pastimes/casino/guess_fist_layer.h"
#include "protocol/display/bet_data.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_BetData_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return screens().RemoveBetData();
    BetData roll;
    in >> roll.sum >> roll.big >> roll.triple >> roll.dice[0] >> roll.dice[1] >> roll.dice[2] >> roll.win >> roll.purse;
    // Otherwise the next refresh of the player record would bring the old silver back.
    if (session->role) session->role->silver = roll.purse;
    screens().changToBet(roll);
}

void pt_ROLE_RockPSGet_RESP_handler::handler(CInputStream in, PlayerSession*) {
    auto* hall = screens().find<GuessFistLayer>();
    if (failed(in, Prompt::OnRefusalOnly) || !hall) return;
    const auto total = read<int32_t>(in);
    const auto start = read<int32_t>(in);
    // Read and dropped, so that the list after it starts at the right place.
    read<int32_t>(in);
    const auto page = readList<GuessFistData_NET>(in);
    for (const auto& hand : page) hall->setData(GuessFistSimpleData::from(hand));
    // Comes after the hands are stored, since this call redraws the rows. The sum is taken in 64
    // bits and capped; start 9 with a page of 9 gives 18.
    hall->setAllIndex(total, static_cast<int32_t>(std::min<int64_t>(int64_t{start} + std::ssize(page),
                                                                    std::numeric_limits<int32_t>::max())));
}

void pt_ROLE_RockPSAdd_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeRole(in);
    auto* hall = screens().find<GuessFistLayer>();
    if (hall) hall->UpdataPlayerScore();
    const auto hand = read<GuessFistData_NET>(in);
    if (hall) hall->addData(GuessFistSimpleData::from(hand));
}

void pt_ROLE_RockPSGuess_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeRole(in);
    auto* hall = screens().find<GuessFistLayer>();
    if (hall) hall->UpdataPlayerScore();
    const auto result = read<GuessFistResultData>(in);
    screens().popupGuessFist(result);
    if (hall) hall->delData(result.hand.value1);
}

}  // namespace bxxl
