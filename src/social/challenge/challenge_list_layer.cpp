/*
 * Shows the session's challengeList as cards, under a header with the player's attack and defence.
 * The answer to the list request calls updataList with a range of that list, and later answers
 * about single players go straight on to list_, which init must have created. Refreshing empties
 * the cards and sends the request again. The guide runs alongside: guideStep decides where the
 * shielding layer has its hole.
 */
#include "social/challenge/challenge_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "social/player_list/friend_item_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{10, 16, 940, 484};
constexpr Rect HintStrip{0, 60, 960, 30};
constexpr Color HintGrey{192, 192, 192};
constexpr float HeaderY = 522;
constexpr size_t CardsQueuedAtOnce = 8;

constexpr int32_t GuideOpponent = 1;
constexpr int32_t SecondFightStep = 109, SecondFightDoneStep = 110, AfterLeavingStep = 919;

// Shifts a rectangle given within a card to where the first card stands: from the list's left
// edge, with the card's bottom one card height below the list's top.
Rect onFirstCard(Rect part) {
    return {part.origin() + Point{ListArea.x, ListArea.top() - PlayerItem::heightOf(RowType::Card)}, part.size()};
}

// Each hole lies over the control that the step asks for.
std::optional<Rect> guideHole(int32_t step) {
    // An empty Rect and nullopt differ: for the first UpdataGuide still puts up a shield, for the
    // second none at all.
    switch (step) {
        case 24:
        case 26: return Rect{};
        case 25: return Rect{375, 414, 79, 72};
        case SecondFightStep: return onFirstCard(PlayerItem::CardFightButton);
        case 106: return onFirstCard(PlayerItem::cardHead());
        case 27:
        case 920: return CloseButtonHole;
        default: return std::nullopt;
    }
}

}  // namespace

void ChallengeListLayer::init() {
    addPicture("Common/shop_bg_2.png", ScreenCenter);
    addPicture("Common/state_line.png", {ScreenCenter.x, 543});
    addPanel("Common/shop_bg_3.png", {13, 13, 940, 490});
    list_ = add<FriendItemListLayer>(ListArea, ListType::Challenge);
    list_->setZOrder(1);
    buildHeader();
}

void ChallengeListLayer::buildHeader() {
    // The strip is translucent, its hint is not: the hint stands beside it rather than in it.
    addAt<engine::ColorLayer>(HintStrip.origin(), HintGrey, 100, HintStrip.size())->setZOrder(2);
    addLabel("点击头像加好友", HintStrip.center(), {.color = Colors::Red, .z = 2});

    const TextStyle figure{.anchor = Anchor::Left, .maxWidth = 100};
    addPicture("PlayerInfo/icon_5.png", {380, HeaderY});
    attackLabel_ = addLabel({}, {420, HeaderY}, figure);
    addPicture("PlayerInfo/icon_6.png", {530, HeaderY});
    defenceLabel_ = addLabel({}, {570, HeaderY}, figure);

    addButton({"Common/btn_xy_1.png", "Common/btn_xy_2.png"}, {760, HeaderY}, [this] { menuArmoryCallBack(); });
    addButton({"Common/refresh_normal.png", "Common/refresh_selected.png"}, {872, HeaderY},
              [this] { menuUpdateCallBack(); });
}

void ChallengeListLayer::onEnter() {
    onPlayerChanged();
    UpdataGuide();
}

// The labels are built empty in init, so onEnter calls this as well to give them their first
// figures.
void ChallengeListLayer::onPlayerChanged() {
    attackLabel_->setText(std::to_string(g_Player.attack));
    defenceLabel_->setText(std::to_string(g_Player.defend));
}

void ChallengeListLayer::UpdataGuide() {
    // The old shield goes first, so that a step without a hole leaves none behind and a new step
    // does not stack a second one.
    screens().removeShieldinglayer();
    if (const auto hole = guideHole(g_Player.guideStep)) screens().addShieldinglayer(*hole);
    if (g_Player.guideStep == SecondFightStep) list_->getPlayerBtn(GuideOpponent);
}

void ChallengeListLayer::updataList(size_t start, size_t count) {
    const auto& opponents = session().challengeList;
    // The end is cut to the list's size, so a count that is too large adds only what exists. The
    // flag is true only for the first eight of a range that starts at 0: of twelve cards, indexes
    // 0 to 7 get true and 8 to 11 false.
    for (size_t index = start; index < std::min(start + count, opponents.size()); ++index) {
        list_->insertNeedList(opponents[index], start == 0 && index < CardsQueuedAtOnce, RowType::Card);
    }
}

// clang-format off
void ChallengeListLayer::setPlayerSimpleData(const PlayerSimpleData& summary) { list_->setPlayerItemData(summary); }
void ChallengeListLayer::changeFightBtn(int32_t roleId, int32_t state) { list_->changeFightBtn(roleId, state); }
void ChallengeListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) { list_->setPlayerItemHead(roleId, path); }
void ChallengeListLayer::checkAllBtnState() { list_->checkAllBtnState(); }
void ChallengeListLayer::netRecieve() { list_->netRecieve(); }
// clang-format on

void ChallengeListLayer::menuArmoryCallBack() {
    Screen* friends = screens().GetLayerById(ScreenId::FriendList);
    if (!friends) return;
    friends->setSuperLayerId(ScreenId::Challenge);
    screens().makeCurrent(ScreenId::FriendList);
    screens().attach(ScreenId::FriendList);
    screens().requestFriendListOnce();
}

void ChallengeListLayer::menuUpdateCallBack() {
    list_->removeAllItems();
    // The next answer replaces challengeList, so asking for summaries has to begin again at index
    // 0.
    askedOneByOne_ = 0;
    send(pt_ROLE_FightGetList_REQ{.roleId = g_Player.roleId});
}

void ChallengeListLayer::menuReturnCallBack() {
    // The step moves on only when the player leaves at exactly step 110; any other step stays as
    // it is.
    if (g_Player.guideStep == SecondFightDoneStep) g_Player.guideStep = AfterLeavingStep;
    list_->removeAllItems();
    if (screens().challengeFromMission) {
        screens().challengeToMission();
    } else {
        screens().ChallengeToScene();
    }
}

// The index moves on with the request, not with its answer. With three opponents the first three
// calls ask for indexes 0, 1 and 2, and a fourth sends nothing.
void ChallengeListLayer::getPlayerSimpleData() {
    const auto& opponents = session().challengeList;
    if (askedOneByOne_ >= opponents.size()) return;
    send(pt_ROLE_FightGetDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = opponents[askedOneByOne_++]});
}

}  // namespace bxxl
