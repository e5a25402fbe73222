/*
 * Shows the friend list, with an overlay for a player looked up by id. A row starts as a bare id;
 * its summary, fight check and head picture are asked for through three queues that updateTime()
 * ticks, and the answers fill the row and are reported to the queues. friends_ and found_ feed two
 * list widgets in the same place, and layOut() shows the overlay while found_ has a row. Friend
 * requests wait in requests_ and pass through one bar, one after another.
 */
#include "social/friends/friend_list_layer.h"

#include <cstdlib>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "protocol/requests.h"
#include "social/friends/agree_add_layer.h"
#include "social/friends/friend_show_handler.h"
#include "social/player_list/friend_item_list_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{220, 40, 520, 500};
constexpr Rect IdBox{354, 545.5, 120, 35};  // the box's picture, centred at (414, 563)
constexpr Rect IdField{358, 550, 112, 27};
// A touch that ends outside the list and the header above it closes the panel.
constexpr Rect Panel{ListArea.x, ListArea.y, ListArea.width, ListArea.height + 90};
constexpr Color Veil{192, 192, 192};
constexpr size_t LongestId = 9;  // digits, which an int always holds
constexpr float Tick = FriendItemListLayer::TickSeconds;
constexpr RequestQueue::Rules SummaryPace{.interval = Tick,
                                          .pace = RequestQueue::Pace::OnePerTick,
                                          .patience = 200,
                                          .retry = RequestQueue::Retry::AfterTheOthers};
constexpr RequestQueue::Rules FightCheckPace{.interval = Tick,
                                             .pace = RequestQueue::Pace::OnePerTick,
                                             .patience = 100,
                                             .retry = RequestQueue::Retry::AfterTheOthers};
constexpr RequestQueue::Rules HeadPace{.interval = Tick,
                                       .pace = RequestQueue::Pace::OneAtATime,
                                       .patience = 100,
                                       .retry = RequestQueue::Retry::AfterTheOthers};
constexpr float EditShift = 120, EditSeconds = 0.2f;

void getPlayerInfo(int32_t roleId) {
    send(pt_ROLE_FightGetDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
}

void getPlayerBtn(int32_t roleId) {
    send(pt_ROLE_FightCheck_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
}

}  // namespace

FriendListLayer::FriendListLayer()
    : summaries_(SummaryPace, getPlayerInfo),
      // Only a friend's row is checked: a looked-up player's id is dropped when its turn comes.
      fightChecks_(
          FightCheckPace,
          [this](int32_t roleId) { findFriend(roleId) ? getPlayerBtn(roleId) : fightChecks_.answered(roleId); }),
      heads_(HeadPace, [this](int32_t roleId) { getPlayerHead(roleId); }),
      fight_(PlayerFight::Shortages::Everywhere) {
    screens().isGetFriendLIst = false;
}

void FriendListLayer::init() {
    initData();
    addBox("Friend/friend_list_bg.png");
    friendList_ = addList(friends_);
    friendList_->setZOrder(2);
    lookupList_ = addList(found_);
    lookupList_->setZOrder(1);
    // Over the panel as well as the screen beneath, under the header and the rows.
    add<engine::ColorLayer>(Veil, 100);

    countLabel_ = addLabel({}, {230, 566}, {.color = Colors::Red, .anchor = Anchor::Left, .maxWidth = 114});
    addPanel("Friend/add_edit.png", IdBox);
    idField_ = addTextField(*this, IdField,
                            FieldStyle{.placeholder = "请输入好友ID",
                                       .placeholderColor = Colors::Black,
                                       .size = 18,
                                       .face = "Arial",
                                       .color = Colors::Black,
                                       .limitBytes = LongestId});
    addButton_ = addButton({"Common/btn_ck_1.png", "Common/btn_ck_2.png"}, {IdBox.center().x + 132, 563},
                           [this] { menuAddFriendCallBack(); });
    addButton({"Common/refresh_normal.png", "Common/refresh_selected.png"}, {670, 564},
              [this] { menuRefreshFriendCallBack(); });
    editLabel_ = addLabel({}, {ListArea.right(), 598}, {.size = 16, .anchor = Anchor::Right});

    layOut();
}

void FriendListLayer::initData() {
    for (const auto& request : session().friendRequests) agreeNetData(request.roleId, request.name);
}

std::shared_ptr<OSVerticalityLayer> FriendListLayer::addList(std::vector<FriendShowData>& rows) {
    const auto makeWidget = [this] { return engine::make<FriendShowHandler>(*this); };
    auto list = add<OSVerticalityLayer>(ListArea, FriendShowHandler::RowSize.height, makeWidget);
    // The widget works on the member vector itself, so after rows come or go changeList() is
    // enough.
    list->setShowList(rows);
    return list;
}

void FriendListLayer::onEnter() {
    // A picture still awaited from before must not hold up the queue, which takes one at a time.
    heads_.freeSlot();
    schedule("updateTime", Tick, [this] { updateTime(); });
    layOut();
}

// A bar left showing stays where it is; coming back, the next request gets a bar of its own over it.
void FriendListLayer::onExit() {
    barShown_ = false;
    screens().disMissLoading();
    idField_->closeIME();
    if (!editing_) return;
    setEditing(false);
    // The slide that setEditing() starts takes 0.2 s, too long for a layer that is leaving, so the
    // list is put back at once.
    friendList_->setPosition(ListArea.origin());
}

bool FriendListLayer::onTouchBegan(const Touch&) {
    return true;
}

void FriendListLayer::onTouchEnded(const Touch& touch) {
    if (Panel.contains(toLocal(touch.location))) return;
    LayerManage& manager = screens();
    close();
    manager.returnTo(superLayerId());
}

void FriendListLayer::updateTime() {
    showFirstRequest();
    summaries_.tick();
    fightChecks_.tick();
    heads_.tick();
    fight_.tick();
}

void FriendListLayer::layOut() {
    const bool lookingUp = !found_.empty();
    friendList_->setVisible(!lookingUp);
    lookupList_->setVisible(lookingUp);
    friendList_->changeList();
    lookupList_->changeList();
    // friendNum is the count the server gave, and can be ahead of the rows while pages are still
    // coming in.
    countLabel_->setText(lookingUp ? std::to_string(found_.size()) : fmt::format("好友数:{}", g_Player.friendNum));
}

void FriendListLayer::updataList(size_t start, size_t count) {
    const auto& stored = session().friends;
    // start and count name a range in the session's list; its end is clipped to what is stored.
    // With 12 stored, start 8 and count 8 cover the indexes 8 to 11.
    for (size_t index = start; index < std::min(start + count, stored.size()); ++index) {
        // The first id that already has a row ends the loop, and the rest of the range is left
        // out.
        if (findFriend(stored[index].roleId)) break;
        friends_.push_back({.roleId = stored[index].roleId});
    }
    layOut();
}

void FriendListLayer::deleteFriend(int32_t roleId) {
    std::erase_if(friends_, [=](const FriendShowData& row) { return row.roleId == roleId; });
    summaries_.answered(roleId);
    // An empty lookedUp_ is unequal to every id, so the check is then withdrawn; it stays queued
    // if this player is also being looked up.
    if (lookedUp_ != roleId) fightChecks_.answered(roleId);
    heads_.answered(roleId);
    layOut();
}

FriendShowData* FriendListLayer::findFriend(int32_t roleId) {
    // The pointer leads into the vector and is good only until friends_ next gains or loses a row.
    const auto found = std::ranges::find(friends_, roleId, &FriendShowData::roleId);
    return found == friends_.end() ? nullptr : &*found;
}

void FriendListLayer::agreeNetData(int32_t roleId, const std::string& name) {
    requests_.push_back({roleId, name});
}

void FriendListLayer::showFirstRequest() {
    if (barShown_ || requests_.empty()) return;
    constexpr int BarZ = 10;
    const auto bar = add<AgreeAddLayer>([this](AgreeAddLayer& decided) { nextAgreeData(decided); });
    bar->setZOrder(BarZ);
    barShown_ = true;
    // The button starts no lookup while the bar is up; nextAgreeData() enables it again when the
    // requests run out.
    addButton_->setEnabled(false);
    nextAgreeData(*bar);
}

void FriendListLayer::nextAgreeData(AgreeAddLayer& bar) {
    // Runs for the new bar and after each decision. With requests A and B, the first call shows A
    // and leaves B, the second shows B and leaves none, and the third removes the bar.
    if (requests_.empty()) {
        // The bar must not be used after this, as its parent may have held the last reference.
        bar.removeFromParent();
        addButton_->setEnabled(true);
        barShown_ = false;
        return;
    }
    bar.changeData(requests_.front().roleId, requests_.front().name + "想加好友?");
    requests_.pop_front();
}

void FriendListLayer::insertGetPlayerInfo(int32_t roleId) {
    summaries_.push(roleId);
    fightChecks_.push(roleId);
}

bool FriendListLayer::findWaitList(int32_t roleId, RowDetail detail) const {
    return (detail == RowDetail::Summary && summaries_.isAwaiting(roleId)) ||
           (detail == RowDetail::FightCheck && fightChecks_.isAwaiting(roleId)) ||
           (detail == RowDetail::Head && heads_.isAwaiting(roleId));
}

void FriendListLayer::setPlayerSimpleData(const PlayerSimpleData& summary) {
    // The lookup claims the answer first, even if the player is a friend with a row of their own.
    if (summary.roleId == lookedUp_) return showLookup(summary);
    summaries_.answered(summary.roleId);
    // The friend may have been deleted while the answer was under way.
    FriendShowData* row = findFriend(summary.roleId);
    if (row) {
        // The new record has no head path of its own: the head pipeline brings it back.
        row->summary = summary;
        row->drawn = true;
        if (summary.headKey != "0") heads_.push(summary.roleId);
    }
}

void FriendListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    // try_emplace() keeps a path that is already stored for this id.
    session().headPaths.try_emplace(roleId, path);
    heads_.answered(roleId);
    // The overlay's row takes the path and ends the call; a friend's row for the same id is then
    // not touched.
    if (!found_.empty() && found_.front().roleId == roleId && found_.front().summary) {
        found_.front().summary->headPath = path;
        return;
    }
    if (FriendShowData* row = findFriend(roleId); row && row->summary) row->summary->headPath = path;
}

void FriendListLayer::getPlayerHead(int32_t roleId) {
    if (const std::string known = session().get_head_Path_By_id(roleId); !known.empty()) {
        // A known path needs no fetching, but goes the same way as a fetched one, so that the
        // queue is told too.
        return setPlayerHeadPath(roleId, known);
    }
    getUseHead(roleId, HeadTarget::PlayerRow);
}

void FriendListLayer::changeFightBtn(int32_t roleId, int32_t state) {
    fightChecks_.answered(roleId);
    setChance(roleId, {.checked = true, .state = state});
}

void FriendListLayer::updatePlayerBtn(int32_t roleId) {
    // The default chance stands until changeFightBtn() brings the new state.
    setChance(roleId, {});
    fightChecks_.push(roleId);
}

// Only the friends' rows are checked; a looked-up row keeps the chance it was drawn with, or was left with.
void FriendListLayer::setChance(int32_t roleId, FightChance chance) {
    if (FriendShowData* row = findFriend(roleId)) row->chance = chance;
}

void FriendListLayer::checkAllBtnState() {
    for (FriendShowData& row : friends_) row.chance.followOwnStrength();
}

// A looked-up player's fight closes the overlay at once; the friends' wait for the next tick.
void FriendListLayer::netRecieve() {
    fight_.netRecieve();
    if (found_.empty()) return;
    lookupList_->changeList();
    fight_.tick();
}

void FriendListLayer::fight(const PlayerSimpleData& opponent, FightChance chance) {
    if (!fight_.start(opponent, chance)) return;
    // An overlay row gets no fight check, so its state is set by hand.
    if (!found_.empty() && found_.front().roleId == opponent.roleId) found_.front().chance.state = FightChance::NotNow;
    updatePlayerBtn(opponent.roleId);
}

void FriendListLayer::menuAddFriendCallBack() {
    if (idField_->getString().empty()) return;
    screens().showLoading();
    // Noted before the request goes out: setPlayerSimpleData() tells the lookup's answer from a
    // row's by this id alone. The request goes past the queue, so the queue's retry does not
    // apply.
    lookedUp_ = std::atoi(idField_->getString().c_str());
    getPlayerInfo(*lookedUp_);
}

void FriendListLayer::showLookup(const PlayerSimpleData& summary) {
    // A single row replaces any earlier result. It counts as checked and open, since no fight
    // check is made for it.
    found_ = {{.roleId = summary.roleId,
               .summary = summary,
               .drawn = true,
               .chance = {.checked = true, .state = FightChance::Open}}};
    layOut();
}

void FriendListLayer::closeLookup() {
    // A late answer for this id is then handled as a row's summary.
    lookedUp_.reset();
    found_.clear();
    layOut();
}

void FriendListLayer::menuRefreshFriendCallBack() {
    // Only the rows on show are asked for again; the others keep what they have.
    for (size_t index = friendList_->getShowStart(); index < friendList_->getShowEnd(); ++index) {
        insertGetPlayerInfo(friendList_->getShowindexToRoleid(index));
    }
    closeLookup();
}

void FriendListLayer::menuEditFriendCallBack() {
    setEditing(!editing_);
}

void FriendListLayer::setEditing(bool editing) {
    editing_ = editing;
    editLabel_->setText(editing ? "完成" : "编辑");
    // From x 220 to 340 for editing, and back again.
    friendList_->runAction(act::moveTo(EditSeconds, {ListArea.x + (editing ? EditShift : 0), ListArea.y}));
}

void FriendListLayer::menuReturnCallBack() {
    // Four cases: while editing over a lookup nothing happens; while editing alone, editing ends
    // and the layer is left; with a lookup alone, that closes and the field is cleared; otherwise
    // the layer is left.
    if (editing_ && !found_.empty()) return;
    if (editing_) setEditing(false);
    if (found_.empty()) return screens().friendToScene();
    closeLookup();
    idField_->setString({});
}

void FriendListLayer::menuQieCuoFriendCallBack() {
    screens().setTitle("挑战");
    screens().SwitchLayerWithId(ScreenId::FriendList, ScreenId::Challenge);
    if (Screen* challenge = screens().built(ScreenId::Challenge)) challenge->setSuperLayerId(ScreenId::MainMenu);
    // Requested after the switch, so that the challenge screen is in place when the answer comes.
    send(pt_ROLE_FightGetList_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
