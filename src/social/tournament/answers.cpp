/*
 * Reads the server's tournament answers and spreads them over the session, the panels and the
 * popups. Most handlers test the result first and stop at a refusal. What follows is read in the
 * order of the stream, as each read moves it on. Edition and entry data are stored in the session
 * before a panel is told, because the panel takes values from there. Rankings and champions arrive
 * as ranges or pages and become rows.
 */
#include "character/catalog.h"
#include "character/fight_drop.h"
#include "character/player_attribute.h"
#include "character/player_summary.h"
#include "character/player_updates.h"
#include "engine/utf8.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "social/tournament/arena_layer.h"
#include "social/tournament/arena_week_record_layer.h"
#include "ui/awaited_answer.h"

namespace bxxl {
namespace {

// The limits count bytes, and a Chinese character usually takes three in UTF-8, so a notice holds
// about 33 of them.
constexpr size_t LongestNotice = 99, LongestReportLine = 511;  // bytes

// Without a panel this does nothing, and the edition simply stays in the session.
void showEdition() {
    const ArenaData_NET& arena = session().arena;
    if (auto* panel = screens().find<ArenaLayer>()) panel->updateinformation(arena.value3, arena.value4, arena.value8);
}

// For the edition's answers, which leave the overlay alone when they succeed.
bool editionFailed(CInputStream& in) {
    const Result result = readResult(in);
    if (result.failed) screens().disMissLoading();
    return failed(result, Prompt::OnRefusalOnly);
}

// The session comes first: ArenaLayer::updataEnterinformation has no parameters and reads the
// entry from there.
void keepEntry(const RoleEnterArenaData_NET& entry) {
    session().arenaEntry = entry;
    screens().updataEnterArena();
}

void takeEntry(CInputStream& in) {
    keepEntry(read<RoleEnterArenaData_NET>(in));
}

// The fight, and the entry that the answer carries; the panel takes the entry once the fight is shown.
std::pair<FightResultData, RoleEnterArenaData_NET> readFight(CInputStream& in) {
    auto fight = FightResultData::from(read<FightResultData_NET>(in), FightKind::Tournament);
    // The entry lies between the fight and its two point values in the stream, so it has to be
    // read here even though it is used later.
    const auto entry = read<RoleEnterArenaData_NET>(in);
    fight.points = read<int32_t>(in);
    fight.shakePoints = read<int32_t>(in);
    return {std::move(fight), entry};
}

}  // namespace

void pt_ROLE_GetArena_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (editionFailed(in)) return;
    session->arena = read<ArenaData_NET>(in);
    screens().switchFromMainMenu(ScreenId::ArenaRanking, "武林大会");
    // The overlay is still up after a successful edition answer; the answer to this request takes
    // it down.
    send(pt_ROLE_EnterArena_REQ{.roleId = g_Player.roleId});
    showEdition();
}

// Renews the edition alone: no screen is switched and no entry is asked for.
void pt_Push_ArenaRefresh_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (editionFailed(in)) return;
    session->arena = read<ArenaData_NET>(in);
    showEdition();
}

void pt_ROLE_EnterArena_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // A refusal shows its text and leaves the wait to its own time-out.
    if (failed(in, Prompt::OnRefusalOnly)) return;
    screens().disMissLoading();
    takeEntry(in);
}

void pt_ROLE_RenewArena_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeEntry(in);
    // The number after the entry decides whether a text is shown: at 0 the text is read and
    // prompted, at another value the rest of the stream is left unread.
    if (read<int32_t>(in) == 0) screens().popupPrompt(engine::cutUtf8(read<std::string>(in), LongestNotice));
}

void pt_ROLE_FightArena_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto [fight, entry] = readFight(in);
    screens().popupFight(fight);
    keepEntry(entry);
}

void pt_ROLE_FightArena2_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeRole(in);
    // Not const, unlike in the handler above, because the experience and the drop are still to be
    // filled in from the stream.
    auto [fight, entry] = readFight(in);
    fight.experience = read<int32_t>(in);
    // Weapons and attack are in the stream only when this flag is set; reading them without it
    // would consume the drop's data.
    if (readFlag(in)) {
        takeWeapons(in);
        takeAttack(in);
    }
    takeFightDrop(in, fight);
    screens().popupFight(fight);
    keepEntry(entry);
}

void pt_ROLE_ArenaGetRoleRecord_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failedOrTimesOut(in)) return;
    std::vector<CarbonTeamRecordVOData_NET> lines;
    for (const auto& entry : readList<ArenaRoleRecordVOData_NET>(in)) {
        const auto addLine = [&](const std::string& text) {
            lines.push_back({entry.value1, entry.value2, engine::cutUtf8(text, LongestReportLine)});
        };
        // True for the first entry alone, since each entry adds a line. Three entries give four
        // lines: text5 of the first, then text4 of each.
        if (lines.empty()) addLine(entry.text5);
        addLine(entry.text4);
    }
    session->fightRecordLines = std::move(lines);
    // On another screen the lines just wait in the session.
    if (screens().currentScreen() == ScreenId::ArenaRanking) screens().currentLayer()->updateData();
}

void pt_ROLE_ArenaTop_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->arenaRanking = readList<int32_t>(in);
    // The whole ranking is replaced, so the range covers all of it, from 0 to its size.
    screens().updataAreanRandingList(0, session->arenaRanking.size());
}

void pt_ROLE_ArenaTopDetail_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    screens().setAreanRandingSimpleData(playerSummary(read<RoleArenaTopDetailData_NET>(in)));
}

void pt_ROLE_ArenaGetWeekTopRecord_RESP_handler::handler(CInputStream in, PlayerSession*) {
    auto* champions = screens().find<ArenaWeekRecordLayer>();
    // The result is read even without the panel, so a refusal still gets its prompt; a page
    // without a panel is dropped.
    if (failed(in, Prompt::OnRefusalOnly) || !champions) return;
    const auto start = read<int32_t>(in);
    read<int32_t>(in);  // the page size
    const auto total = read<int32_t>(in);
    const auto page = readList<ArenaTopRecordData_NET>(in);
    // The next page starts after the records received: start 9 with 9 records gives 18. This must
    // precede setData, which sizes the list by the total.
    champions->setAllIndex(total, static_cast<int32_t>(start + std::ssize(page)));
    for (const auto& record : page) {
        champions->list().setData({record.value2, record.value3, record.text4, record.text5, record.value8});
    }
}

void pt_ROLE_UseYYPoint2_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // The entry stands before the item in the stream, but is kept last, so the panel changes
    // whether or not an item is found.
    const auto entry = read<RoleEnterArenaData_NET>(in);
    if (const auto item = findItem(takeItem(in))) screens().popupItem(*item, ItemMode::Obtained);
    keepEntry(entry);
}

// The list of prizes that follows the entry is not shown.
void pt_ROLE_UseYYPoint_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::OnRefusalOnly)) takeEntry(in);
}

}  // namespace bxxl
