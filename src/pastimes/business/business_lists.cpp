/*
 * Lays out one kind of business as cards and keeps their figures in step with the server's records
 * and, for fees, with a countdown of seconds. The cards are made once from the business table;
 * later answers only change the data of a card found by its business id and redraw it. Records of
 * the player's own businesses carry a pending flag, so that each change is applied once. Another
 * player's fees are written over the same cards by showPlayer and changePlayer.
 */
#include "pastimes/business/business_lists.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/player_data.h"

namespace bxxl {
namespace {

constexpr size_t CardsPerPage = 4;
// Four pages, whatever the number of cards.
constexpr Paging Swiping{.pages = 4,
                         .swipe = 240,
                         .judge = SwipeJudge::Latched,
                         .tap = {Axis::Horizontal, 240, true},
                         .settle = {0.3f, Ease::BounceOut, true},
                         .firstPageOnEnter = true};
}  // namespace

void BusinessListLayer::init() {
    pages_ = add<PagedLayer>(Rect{55, 39, 889, 512}, ScreenSize.width, Swiping);
    pages_->onPageChanged = [this](size_t page) {
        if (onPageChanged) onPageChanged(page);
    };
    for (ProtectBusinessDate& card : blankCards(kind_)) {
        // Cards fill a page line by line, two to a line. The card at index 7 is on page 1 at place
        // 3, so its corner is {70 + 437, 297 - 239}, or {507, 58}.
        const size_t place = cards_.size() % CardsPerPage;
        const size_t line = place / 2;
        const Point corner =
            pages_->onPage(cards_.size() / CardsPerPage, FirstCard + Point{437.0 * (place % 2), -239.0 * line});
        for (RoleBusinessData_NET& record : session().businesses) {
            // Only the player's own lists start from the session's records; a list for another
            // player stays blank until showPlayer.
            if (owner_ != FeeOwner::Player || record.businessId != card.businessId) continue;
            takeRecord(card, record);
            record.refreshPending.value = false;  // applied again, it would turn the countdown back
        }
        cards_.push_back(pages_->content().addAt<BusinessCard>(corner, std::move(card), owner_));
    }
}

void BusinessListLayer::onEnter() {
    pages_->showPage(0);
    if (onPageChanged) onPageChanged(0);
}

// Null if the list has no such card, as when the fee list meets the record of an estate.
BusinessCard* BusinessListLayer::cardOf(int32_t businessId) const {
    const auto found =
        std::ranges::find_if(cards_, [=](const auto& card) { return card->data.businessId == businessId; });
    return found == cards_.end() ? nullptr : found->get();
}

void BusinessListLayer::updateData() {
    for (RoleBusinessData_NET& record : session().businesses) {
        BusinessCard* card = cardOf(record.businessId);
        // The card is tested first, so a record that belongs to the other list keeps its flag
        // until that list takes it.
        if (card && std::exchange(record.refreshPending.value, false)) takeRecord(card->data, record);
    }
    // Cards without a new record are redrawn too, since they also depend on the player record.
    for (const auto& card : cards_) card->refresh();
}

void ProtectBusinessLayer::onEnter() {
    BusinessListLayer::onEnter();
    schedule("period", 1, [this] { updateTime(); });
}

void ProtectBusinessLayer::showPlayer(const PlayerDetailData& player) {
    // Every card is first drawn empty, and open to a thief.
    for (ProtectBusinessDate& blank : blankCards(FeeKind)) {
        // A fee without a record needs its owner as well: changePlayer matches on it and
        // collectFee sends it.
        blank.ownerId = player.roleId;
        if (BusinessCard* card = cardOf(blank.businessId)) {
            card->data = std::move(blank);
            card->data.unlocked = true;
            card->refresh();
        }
    }
    // The guide's own player keeps the fees that the guide lets the newcomer steal; once the guide is over, they are
    // gone.
    const bool guidesPlayer = player.roleId == GuidePlayerId;
    const bool emptied = guidesPlayer && g_Player.guideStep >= PlayerAttribute::GuideOver;
    for (const FirendBusinessData& fee : player.businesses) {
        BusinessCard* card = fee.kind == FeeKind ? cardOf(fee.businessId) : nullptr;
        if (!card) continue;
        ProtectBusinessDate& data = card->data;
        takeRecord(data, {fee.ownerId, fee.businessId, fee.kind, fee.count, fee.periods, fee.collectable, fee.points,
                          fee.price, fee.sellValue, fee.secondsLeft});
        // A player is robbed only of businesses of his own level.
        data.unlocked = guidesPlayer || player.level >= data.unlockLevel;
        if (!emptied) {
            card->refresh();
            continue;
        }
        // The card keeps the blank look it was given above. A count of 0 also stops countDown, so
        // nothing builds up again.
        data.count = 0;
        data.secondsLeft = 0;
        data.periodYield = 0;
        data.collectable = 0;
    }
    pages_->showPage(0);
    // The guide holds a newcomer on the first page, where the fee that it steals lies.
    pages_->canDrag = [] { return g_Player.guideStep >= PlayerAttribute::GuideOver; };
}

void ProtectBusinessLayer::changePlayer(const RoleBusinessData_NET& record) {
    BusinessCard* card = cardOf(record.businessId);
    // By now the cards may show a different player, whose fee has the same business id.
    if (!card || card->data.ownerId != record.value1) return;
    takeRecord(card->data, record);
    // takeRecord has just set the collectable amount to the server's base, and the periods' yield
    // goes on top: 3 periods of 200 over a base of 50 give 650.
    card->data.collectable = yieldSoFar(card->data, card->data.serverCollectable);
    card->refresh();
}

void ProtectBusinessLayer::backUpdateTime() {
    if (!isRunning()) updateTime();
}

void ProtectBusinessLayer::updateTime() {
    for (const auto& card : cards_) {
        // countDown changes the number of periods only when one ends, so comparing it tells the
        // two causes apart.
        const int32_t periods = card->data.periods;
        countDown(card->data);
        card->refresh(card->data.periods != periods ? BusinessCard::Cause::PeriodEnd : BusinessCard::Cause::Second);
    }
}

}  // namespace bxxl
