/*
 * Unpacks the answers about the gold attic and the cloud attic, stores the seats in the session
 * and then tells the screens to redraw. The fields have no names on the wire, so each handler must
 * read them in exactly this order, including those it has no use for. A list answer fills the seat
 * store with the full list, while an enter-room answer leaves only the seats it carries.
 */
#include "character/player_updates.h"
#include "engine/utf8.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// What the attics keep of a received text.
constexpr size_t LongestText = 99;

// The opponent's record comes before the fight result, and only its blood is used.
void takeCloudFight(CInputStream& in) {
    takeRole(in);
    const auto opponent = read<RoleData_NET>(in);
    auto fight = FightResultData::from(read<FightResultData_NET>(in), FightKind::CloudAttic);
    fight.won = read<int32_t>(in) != 0;
    fight.opponentBlood = opponent.blood;
    screens().popupFight(fight);
}

}  // namespace

// An error leaves the loading overlay to its time-out, and its prompt.
void pt_ROLE_GoldLoftGet_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    const Result result = readResult(in);
    if (!result.isError()) screens().disMissLoading();
    if (failed(result, Prompt::OnRefusalOnly)) return;
    // The incomes precede the seats in the message; they are not stored but passed on to the
    // screen.
    auto incomes = readList<int32_t>(in);
    session->goldAtticSeats = readList<GoldAtticData_NET>(in);
    for (auto& seat : session->goldAtticSeats) seat.name = engine::cutUtf8(seat.name, LongestText);
    screens().updataGoldatticList(std::move(incomes));
}

void pt_ROLE_GoldLoftEnterRoom_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // Replaces the whole list, so afterwards the store holds one seat, or two if the last flag is
    // set.
    session->goldAtticSeats = {read<GoldAtticData_NET>(in)};
    takeRole(in);
    if (readFlag(in)) screens().popupFight(FightResultData::from(read<FightResultData_NET>(in), FightKind::Challenge));
    // The value is dropped, but without this read the next flag would be taken from its bytes.
    read<int32_t>(in);
    if (readFlag(in)) session->goldAtticSeats.push_back(read<GoldAtticData_NET>(in));
    screens().updataGoldatticSeat();
}

// Only the cells close the loading overlay; a failure leaves it to its time-out, and its prompt.
void pt_ROLE_LoftGet_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->cloudAtticSeats = readList<CloudAtticData_NET>(in);
    for (auto& cell : session->cloudAtticSeats) cell.text4 = engine::cutUtf8(cell.text4, LongestText);
    session->cloudAtticHolder = read<CloudAtticUnion_NET>(in);
    screens().updataCloudatticList();
    screens().disMissLoading();
}

void pt_ROLE_LoftEnterRoom_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->cloudAtticSeats = {read<CloudAtticData_NET>(in)};
    if (readFlag(in)) {
        takeCloudFight(in);
    } else {
        // Without a fight the message carries a text and a number instead; the number is read only
        // to reach the next flag.
        screens().popupPrompt(read<std::string>(in));
        read<int32_t>(in);
    }
    if (readFlag(in)) screens().popupUpLvlGuide();
    // Storing the holder comes before the redraw, so the screen finds both seat and holder up to
    // date.
    session->cloudAtticHolder = read<CloudAtticUnion_NET>(in);
    screens().updataCloudatticSeat();
}

}  // namespace bxxl
