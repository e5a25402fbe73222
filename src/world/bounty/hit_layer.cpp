/*
 * Runs the bounty board: it requests the wanted players, keeps the entries that arrive and hands
 * them to the list layer for display. The first request goes out a second after entering, and each
 * answered fight causes another. listRequested_ limits the timed request to one per opening, until
 * the board is closed with its button.
 */
#include "world/bounty/hit_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/bounty/hit_player_help_layer.h"
#include "world/bounty/hit_player_layer.h"

namespace bxxl {
namespace {

constexpr Color Wall{118, 116, 106};
constexpr uint8_t WallOpacity = 204;
constexpr Rect Window{286, 46, 388, 488};
constexpr float RequestDelay = 1;
constexpr int PopupDepth = 10000;
constexpr int32_t CloseGuideStep = 220;

}  // namespace

void HitLayer::openHitPlayerLayer(View& parent, int32_t roleId, int32_t level, const std::string& headPath) {
    parent.addChild(engine::make<HitPlayerLayer>(roleId, level, headPath), PopupDepth);
}

void HitLayer::openHitPlayerLayerHelp(View& parent, bool failed, const std::string& text) {
    screens().disMissLoading();
    parent.addChild(engine::make<HitPlayerHelpLayer>(failed ? text : "通缉成功"), PopupDepth);
    auto* board = screens().find<HitLayer>();
    // The rows are rebuilt from the kept entries, provided a list was ever asked for.
    // showHitList() takes its argument by value, so passing the board's own entries_ hands it a
    // copy.
    if (board && board->listRequested_) board->showHitList(board->entries_);
}

void HitLayer::init() {
    add<engine::ColorLayer>(Wall, WallOpacity);
    addPicture("Hit/hitlist_bg.png", ScreenCenter);
    addButton(Pictures::close(), {650, 564}, [this] { menuReturnCallback(); }, {.anchor = Anchor::BottomLeft});
    list_ = add<HitListLayer>(Window);
}

void HitLayer::onEnter() {
    scheduleOnce("updateTime", RequestDelay, [this] { updateTime(); });
    UpdataGuide();
}

void HitLayer::UpdataGuide() {
    screens().removeShieldinglayer();
}

void HitLayer::updateTime() {
    // The flag is set as it is read, so entering again before the board is closed sends no second
    // request.
    if (!std::exchange(listRequested_, true)) requestList();
}

void HitLayer::requestList() {
    // Only the kept entries are emptied; the rows on screen stay until showHitList() replaces
    // them.
    entries_.clear();
    send(pt_ROLE_CriminalGet_REQ{.roleId = g_Player.roleId});
}

void HitLayer::showHitList(std::vector<CriminalData> entries) {
    entries_ = std::move(entries);
    list_->showEntries(entries_);
}

void HitLayer::HitFightRESP() {
    requestList();
    list_->clearLoading();
}

void HitLayer::setPlayerSimpleData(const PlayerSimpleData& summary) {
    list_->setPlayerSimpleData(summary);
}

void HitLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    list_->updateHandPath(roleId, path);
}

void HitLayer::menuReturnCallback() {
    // The report carries 220 and the step then stands at 221, so closing the board again does not
    // report it twice.
    if (g_Player.guideStep == CloseGuideStep) screens().reportGuideStep(g_Player.guideStep++);
    // Lets the next opening ask for a fresh list.
    listRequested_ = false;
    screens().HitToScene();
}

}  // namespace bxxl
