/*
 * Fills a strip with one card for each ladder entry of the session and loads the missing heads bit
 * by bit. initData() draws the cards and keeps a record of each; showNextHead(), called again and
 * again from outside, walks those records and either asks for a head or shows one that has come.
 * setPlayerHeadPath() writes an arriving path into a string that the record and the card's tap
 * handler share.
 */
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

constexpr Rect StripArea{196, 48, 750, 500};
// Each card stands on its own corner, 150 apart from the strip's left edge.
constexpr Point FirstCard{196, 192};
constexpr float CardPitch = 150;
constexpr float HeadScale = 1;  // the picture at its own size
constexpr Point HeadPlace{70, 247};

// The request names the rank to be challenged, not the role that holds it; nothing is sent when
// isFitToFight() refuses.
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

// Returns the head so that its picture can be changed later. The player's own card ends after the
// head, with neither a detail tap nor a challenge button.
std::shared_ptr<HeadPicture> drawCard(View& card, const LocalRingListData& entry,
                                      const std::shared_ptr<std::string>& headPath) {
    const bool own = entry.roleId == g_Player.roleId;
    card.addPicture("Mission/mission_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    card.addLabel(fmt::sprintf("第%d名", entry.rank), {120, 176}, {.size = 16, .anchor = Anchor::Right});
    card.addLabel(entry.name, {70, 317}, {.size = 18, .maxWidth = 140});
    card.addLabel(std::to_string(entry.value6), {67, 97}, {.size = 20, .anchor = Anchor::Left});
    card.addLabel(std::to_string(entry.value7), {67, 71}, {.size = 20, .anchor = Anchor::Left});

    const auto head = card.addAt<HeadPicture>(HeadPlace, HeadScale);
    head->showPath(headPath->empty() ? DefaultHead : *headPath);
    if (own) return head;
    // The tap holds the shared string and not a copy of its text, so it also passes on a path that
    // arrived after the card was drawn.
    card.addTapArea(headArea(HeadPlace, HeadScale),
                    [headPath, roleId = entry.roleId] { menuEnterPlayerInfo(roleId, *headPath); });
    card.addButton({"Common/tiaozhan_normal.png", "Common/tiaozhan_highlight.png"}, {19, 8},
                   [rank = entry.rank] { menuItemCallBack(rank); }, {.anchor = Anchor::BottomLeft});
    return head;
}

}  // namespace

// The strip never leaves its range, so it has nothing to settle; a card's buttons let go once it is dragged sideways.
LocalRingListDataLayer::LocalRingListDataLayer()
    : DragView(StripArea, {Axis::Horizontal, 10, true}, {0, Ease::Linear, false}) {}

void LocalRingListDataLayer::initData() {
    clearLocalRingListData();
    // Cards are placed relative to the strip, so its origin is taken off: {196, 192} less {196,
    // 48} puts the first card at {0, 144} and the next at {150, 144}.
    Point corner = FirstCard - StripArea.origin();
    for (const LocalRingListData& entry : session().ladderEntries) {
        LocalRingListItemData card{.roleId = entry.roleId,
                                   .path = std::make_shared<std::string>(session().get_head_Path_By_id(entry.roleId))};
        // A path known by now is drawn at once; without one the card stays marked for
        // showNextHead().
        card.headShown = !card.path->empty();
        card.head = drawCard(*content().addGroup(corner), entry, card.path);
        cards_.push_back(std::move(card));
        corner.x += CardPitch;
    }
    // Negative when the cards fill less than the strip, which then takes no drag at all.
    scrollWidth_ = static_cast<float>(cards_.size()) * CardPitch - StripArea.width;
}

void LocalRingListDataLayer::clearLocalRingListData() {
    content().removeAllChildren();
    cards_.clear();
}

void LocalRingListDataLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    const auto card = std::ranges::find(cards_, roleId, &LocalRingListItemData::roleId);
    if (card != cards_.end()) *card->path = path;
}

// A card still waiting for its path ends the walk, so the cards behind it wait too. One with
// neither a path nor a positive id is passed over, or it would hold up the rest.
void LocalRingListDataLayer::showNextHead() {
    for (LocalRingListItemData& card : cards_) {
        if (card.headShown || (card.path->empty() && card.roleId <= 0)) continue;
        if (card.path->empty()) return getPlayerHead(card.roleId);
        card.head->showPath(*card.path);
        card.headShown = true;
        return;
    }
}

// A path that the session already has is only noted here; the picture changes on a later call of
// showNextHead().
void LocalRingListDataLayer::getPlayerHead(int32_t roleId) {
    if (const std::string known = session().get_head_Path_By_id(roleId); !known.empty()) {
        return setPlayerHeadPath(roleId, known);
    }
    getUseHead(roleId, HeadTarget::PlayerRow);
}

// A move that would take the strip past either end is ignored rather than cut short.
void LocalRingListDataLayer::onDrag(const Touch& touch) {
    // With six cards scrollWidth_ is 6 * 150 - 750 = 150, so x may run from 0 down to -150; from
    // -145 a move of -10 would give -155 and is dropped.
    const float x = content().position().x + touch.delta().x;
    if (x > 0 || x < -scrollWidth_) return;
    content().setPosition({x, 0});
}

}  // namespace bxxl
