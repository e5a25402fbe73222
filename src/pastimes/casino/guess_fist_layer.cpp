/*
 * Lists the hands that other players have posted and lets the player answer them or post one.
 * Pages are asked for on entry and when a drag passes the end of the list; the answers come back
 * through setData() for the hands and then setAllIndex(), which stores where the next page starts
 * and draws the rows. `hands_` holds what is listed, without duplicates by id, and the rows are
 * drawn from it by index, so a change to it must be followed by showRows().
 */
#include "pastimes/casino/guess_fist_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/casino/set_guess_fist_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t PageSize = 9;
constexpr Size RowSize{960, 210};
constexpr Size RowPicture{940, 196};
// The content's bottom may come this far above the list's bottom edge before a drag stops following.
constexpr float EndMargin = 8;

void drawHand(View& row, const GuessFistSimpleData& posted) {
    // The row picture is also a narrow upright card elsewhere, so it is stretched over the row here.
    row.addPicture("Mission/mission_bg.png", RowSize.center(), {.stretch = RowPicture});
    const TextStyle figure{.color = Colors::Black, .anchor = Anchor::Left};
    row.addLabel(fmt::sprintf("%s:%d", "所押积分", posted.stake), {28, 172}, figure);
    row.addLabel(fmt::sprintf("%s+%d", "胜", posted.win()), {228, 172}, figure);
    row.addLabel(fmt::sprintf("%s-%d", "败", posted.stake), {368, 172}, figure);
    row.addLabel(posted.posterName, {80, 134},
                 {.size = 22, .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = 400});
    for (int32_t hand = 1; hand <= HandCount; ++hand) {
        // The button keeps its own copy of the request, so it does not depend on the hand's place
        // in `hands_`, which shifts as hands come and go.
        const pt_ROLE_RockPSGuess_REQ guess{.handRoleId = posted.posterId, .handId = posted.handId, .hand = hand};
        row.addButton({handPicture(hand), handPicture(hand, "_bw")}, {120.0 * hand, 64}, [guess] { send(guess); });
    }
}

}  // namespace

void GuessFistLayer::init() {
    addBackdrop("Common/bg.png");
    // Past the end every step of a drag asks for the next page, and the list drops the hands it has already.
    const auto end = [](const HeldList& list) { return list.totalHeight() - list.size().height + EndMargin; };
    // With a total height of 1890 and a list 540 high, the end lies at 1890 - 540 + 8 = 1358. The
    // callback returns false once the server has no further hands.
    list_ = add<HeldList>(Rect{0, 60, 960, 540}, end, [this] {
        if (nextStart_ >= total_) return false;
        sendMsgreq(PageSize);
        return true;
    });
    score_ = addLabel({}, {100, 620}, {.size = 24, .color = Colors::Red});
    UpdataPlayerScore();

    posting_ = engine::make<SetGuessFistLayer>();
    addTextButton("先出拳", {400, 620}, [this] { addChild(posting_, 10); });
    LayerManage::backBtn(*this, [] { screens().GuessFistLayerToscene(); });
    addButton(Pictures::standard(), {240, 26}, [] { screens().showGuessFistRecord(); },
              {.caption = "战绩", .size = StandardCaption, .z = 3});
    addButton(Pictures::standard(), {400, 26}, [] { screens().showGuessFistHelp(); },
              {.caption = "帮助", .size = StandardCaption, .z = 3});
}

void GuessFistLayer::onEnter() {
    // Sent directly, because sendMsgreq() would hold it back: before the first answer both the
    // start and the total are 0.
    send(pt_ROLE_RockPSGet_REQ{.roleId = g_Player.roleId, .start = nextStart_, .count = PageSize});
}

void GuessFistLayer::onPlayerChanged() {
    UpdataPlayerScore();
}

void GuessFistLayer::UpdataPlayerScore() {
    score_->setText(fmt::sprintf("%s:%d", "当前积分", g_Player.score));
}

// Leaves the drawing to setAllIndex(), so a page of nine hands redraws the rows once.
void GuessFistLayer::setData(GuessFistSimpleData hand) {
    if (!isListed(hand.handId)) hands_.push_back(std::move(hand));
}

void GuessFistLayer::addData(GuessFistSimpleData hand) {
    if (isListed(hand.handId)) return;
    hands_.insert(hands_.begin(), std::move(hand));
    showRows();
}

// An id that is not listed removes nothing. One more hand is asked for to fill the gap, unless the
// end has been reached.
void GuessFistLayer::delData(int32_t handId) {
    std::erase_if(hands_, [=](const GuessFistSimpleData& hand) { return hand.handId == handId; });
    showRows();
    sendMsgreq(1);
}

void GuessFistLayer::setAllIndex(int32_t total, int32_t nextStart) {
    total_ = total;
    nextStart_ = nextStart;
    showRows();
}

bool GuessFistLayer::isListed(int32_t handId) const {
    return std::ranges::count(hands_, handId, &GuessFistSimpleData::handId) > 0;
}

// Each row reads its hand by index at the time it is drawn.
void GuessFistLayer::showRows() {
    list_->setRows(hands_.size(), RowSize.height, [this](View& row, size_t index) { drawHand(row, hands_[index]); });
}

void GuessFistLayer::sendMsgreq(int32_t count) {
    if (nextStart_ >= total_) return;
    send(pt_ROLE_RockPSGet_REQ{.roleId = g_Player.roleId, .start = nextStart_, .count = count});
}

}  // namespace bxxl
