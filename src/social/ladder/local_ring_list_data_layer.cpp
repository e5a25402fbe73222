#include "social/ladder/local_ring_list_data_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "social/detail/view_player.h"
#include "social/player_fights/player_fight.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr Rect StripArea{204, 170, 730, 336};
constexpr float CardPitch = 146;
constexpr float CardMiddle = 72;
constexpr Rect CardHead{24, 188, 96, 96};

void menuItemCallBack(int32_t rank) {
    if (!isFitToFight()) return;
    send(pt_ROLE_FightGrabMatch_REQ{.roleId = g_Player.roleId, .rank = rank});
    screens().showLoading();
}

void menuEnterPlayerInfo(int32_t roleId, const std::string& headPath) {
    if (!askForDetail(roleId)) return;
    screens().LocalRingListToDetail();
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) {
        detail->setHeadPath(headPath.empty() ? DefaultHead : headPath);
    }
}

std::shared_ptr<HeadPicture> drawCard(View& card, const LocalRingListData& entry,
                                      const std::shared_ptr<std::string>& headPath) {
    const bool own = entry.roleId == g_Player.roleId;
    const auto addLine = [&](std::string text, float y, float size, Color color) {
        card.addLabel(std::move(text), {CardMiddle, y}, {.size = size, .color = color, .maxWidth = 128});
    };
    card.addPicture("Mission/mission_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addLine(entry.name, 308, 20, own ? Colors::Yellow : Colors::White);
    addLine(fmt::sprintf("第%d名", entry.rank), 162, 24, Colors::Yellow);
    addLine(fmt::sprintf("攻 %d", entry.value6), 118, 20, Colors::White);
    addLine(fmt::sprintf("防 %d", entry.value7), 90, 20, Colors::White);

    const auto head = card.addAt<HeadPicture>(CardHead.center(), CardHead.width);
    head->showPath(*headPath);
    if (own) return head;
    card.addTapArea(CardHead, [headPath, roleId = entry.roleId] { menuEnterPlayerInfo(roleId, *headPath); });
    card.addButton({"Common/tiaozhan_normal.png", "Common/tiaozhan_highlight.png"}, {CardMiddle, 38},
                   [rank = entry.rank] { menuItemCallBack(rank); });
    return head;
}

}  // namespace

// The strip never leaves its range, so it has nothing to settle; a card's buttons let go once it is dragged sideways.
LocalRingListDataLayer::LocalRingListDataLayer()
    : DragView(StripArea, {Axis::Horizontal, 10, true}, {0, Ease::Linear, false}) {}

void LocalRingListDataLayer::initData() {
    clearLocalRingListData();
    float width = 0;
    for (const LocalRingListData& entry : session().ladderEntries) {
        Card card{.roleId = entry.roleId,
                  .path = std::make_shared<std::string>(session().get_head_Path_By_id(entry.roleId))};
        card.headShown = !card.path->empty();
        card.head = drawCard(*content().addGroup({width, 0}), entry, card.path);
        cards_.push_back(std::move(card));
        width += CardPitch;
    }
    scrollWidth_ = std::max(width - StripArea.width, 0.f);
    shiftTo(content().position().x);
}

void LocalRingListDataLayer::clearLocalRingListData() {
    content().removeAllChildren();
    cards_.clear();
}

void LocalRingListDataLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    const auto card = std::ranges::find(cards_, roleId, &Card::roleId);
    if (card != cards_.end()) *card->path = path;
}

void LocalRingListDataLayer::showNextHead() {
    for (Card& card : cards_) {
        if (card.headShown || (card.path->empty() && card.roleId <= 0)) continue;
        if (card.path->empty()) return getPlayerHead(card.roleId);
        card.head->showPath(*card.path);
        card.headShown = true;
        return;
    }
}

void LocalRingListDataLayer::getPlayerHead(int32_t roleId) {
    if (const std::string known = session().get_head_Path_By_id(roleId); !known.empty()) {
        return setPlayerHeadPath(roleId, known);
    }
    getUseHead(roleId, HeadTarget::PlayerRow);
}

void LocalRingListDataLayer::onDrag(const Touch& touch) {
    shiftTo(content().position().x + touch.delta().x);
}

void LocalRingListDataLayer::shiftTo(float x) {
    content().setPosition({std::clamp(x, -scrollWidth_, 0.f), 0});
}

}  // namespace bxxl
