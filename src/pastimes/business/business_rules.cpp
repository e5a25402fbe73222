/*
 * Holds the arithmetic and the requests that the business cards, lists and popups share.
 * blankCards turns table rows into cards with nothing owned, takeRecord lays a server record over
 * one, and countDown carries it forward second by second, so that the figures move between
 * answers. Buying, selling and collecting send a request and leave the card's figures alone.
 * Buying an estate and stealing can also end a step of the newcomer's guide.
 */
#include "pastimes/business/business_rules.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"

namespace bxxl {
namespace {

// Fits the lists' four pages of four places, 16 in all.
constexpr size_t MostCards = 14;

// The figures are the server's, so the sums must hold whatever they are.
template <class T>
T saturated(long double value) {
    // The clamp must come before the cast, since converting a value outside T's range is
    // undefined. Callers bring a long double into the sum early, as with 1.0L, so that nothing
    // overflows as an integer first.
    return static_cast<T>(std::clamp<long double>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

int32_t periodSeconds(const ProtectBusinessDate& card) {
    return saturated<int32_t>(card.periodMinutes * 60.0L);
}

bool fillsThePointsBag(const ProtectBusinessDate& card) {
    const auto& totals = session().rechargeRows;
    // Reaching the limit counts as full: with value14 at 100 and value15 at 80, a card with 20
    // points is stopped and one with 19 passes. Without a row there is no limit.
    return !totals.empty() && int64_t{card.points} + totals.front().value15 >= totals.front().value14;
}

}  // namespace

std::vector<ProtectBusinessDate> blankCards(int32_t kind) {
    std::vector<ProtectBusinessDate> cards;
    for (const BusinessData_NET& row : session().businessTable) {
        if (row.value3 != kind || cards.size() == MostCards) continue;
        ProtectBusinessDate& card = cards.emplace_back();
        // The place among cards of this kind, not the row in the table. Index and kind must both
        // be set before pictureOf reads them below.
        card.index = static_cast<int32_t>(cards.size() - 1);
        card.kind = kind;
        card.name = row.name;
        card.businessId = row.businessId;
        card.unlockLevel = row.value6;
        card.price = row.amount7;
        card.income = kind == EstateKind ? row.amount8 : row.amount9;
        // A fee starts at four fifths of its income, so 1000 gives 800; an estate starts at 0.
        // takeRecord replaces either with the server's value.
        card.sellValue = kind == EstateKind ? 0 : saturated<int64_t>(card.income * 4.0L / 5);
        card.picturePath = kind == EstateKind ? row.text11 : pictureOf(card);
        card.periodPoints = row.value12;
        card.pointsThreshold = row.value13;
        card.periodMinutes = static_cast<int32_t>(row.amount10);
    }
    return cards;
}

void takeRecord(ProtectBusinessDate& card, const RoleBusinessData_NET& record) {
    card.ownerId = record.value1;
    card.count = record.value4;
    card.periods = record.value5;
    // collectable grows with the countdown, while serverCollectable stays as the base for
    // yieldSoFar.
    card.collectable = card.serverCollectable = record.amount6;
    card.points = record.value7;
    card.price = record.amount8;
    card.sellValue = record.amount9;
    card.secondsLeft = record.value10;
    // Worked out only here, so code that changes the count by itself must also correct the yield.
    // 5 units with an income of 200 yield 1000 a period.
    card.periodYield = saturated<int64_t>(1.0L * card.count * card.income);
}

int64_t yieldSoFar(const ProtectBusinessDate& card, int64_t base) {
    return saturated<int64_t>(1.0L * card.periods * card.periodYield + base);
}

void countDown(ProtectBusinessDate& card) {
    // With no units owned the card stands still.
    if (card.count <= 0) return;
    if (card.secondsLeft > 0) {
        --card.secondsLeft;
        return;
    }
    card.periods = saturated<int32_t>(card.periods + 1.0L);
    card.collectable = saturated<int64_t>(1.0L * card.collectable + card.periodYield);
    // The threshold itself earns nothing: at 10, a fee needs 11 units to bring points.
    if (card.count > card.pointsThreshold) card.points = saturated<int32_t>(1.0L * card.points + card.periodPoints);
    card.secondsLeft = periodSeconds(card);
}

bool inProtectionTime(const ProtectBusinessDate& card) {
    // With a period of 30 minutes, or 1800 seconds, this holds from 1800 down to 1771 seconds
    // left, which is 30 values. The sums are in 64 bits, as the server's figures could overflow
    // 32.
    return card.periods == 1 && int64_t{card.secondsLeft} >= int64_t{periodSeconds(card)} - (ProtectionSeconds - 1);
}

int64_t protectionLeft(const ProtectBusinessDate& card) {
    if (card.count <= 0 || !inProtectionTime(card)) return 0;
    // In the same example 1800 seconds left give 30 and 1771 give 1; at 1770 the test above has
    // already returned 0.
    return ProtectionSeconds + card.secondsLeft - periodSeconds(card);
}

std::string pictureOf(const BusinessDate& card) {
    // The first estate gets bu001.png and the first fee bu501.png.
    return fmt::format("Business/bu{:03}.png", card.index + (card.kind == EstateKind ? 1 : 501));
}

std::string periodText(const ProtectBusinessDate& card) {
    // 59 minutes are given as minutes, 120 as 2 hours.
    const bool hours = card.periodMinutes >= 60;
    return fmt::sprintf("%s%d%s", "每", hours ? card.periodMinutes / 60 : card.periodMinutes, hours ? "小时" : "分钟");
}

std::string surplusText(const ProtectBusinessDate& card) {
    const int32_t left = card.secondsLeft;
    // The parts of the time are not padded: 3725 seconds with a yield of 500 read " +500/1:2:5".
    if (left < 3600) return fmt::sprintf(" +%lld/%d:%d", card.periodYield, left / 60, left % 60);
    return fmt::sprintf(" +%lld/%d:%d:%d", card.periodYield, left / 3600, left % 3600 / 60, left % 60);
}

void buyBusiness(const BusinessDate& card) {
    send(pt_ROLE_BuyBusiness_REQ{.roleId = g_Player.roleId, .businessId = card.businessId});
    SoundPlay::BUYITEMEffectPlay();
    // The guide moves on at the press, without waiting for the server's answer.
    if (card.kind == EstateKind) passEstateGuideStep();
}

void sellBusiness(const BusinessDate& card) {
    send(pt_ROLE_SellBusiness_REQ{.roleId = g_Player.roleId, .businessId = card.businessId});
    SoundPlay::BUYITEMEffectPlay();
}

void collectFee(const ProtectBusinessDate& card, bool fromPopup) {
    // A full bag ends the call before the request, so nothing is collected and the guide's step
    // stays.
    if (fillsThePointsBag(card)) {
        // The guide's hole lies over the collect button, and the bag's buttons must not be under its veil.
        if (g_Player.guideStep == StealStep) screens().removeShieldinglayer();
        screens().closePopup();
        return screens().JifenDaiPopupShow();
    }
    send(pt_ROLE_GainBusiness_REQ{.roleId = g_Player.roleId, .ownerId = card.ownerId, .businessId = card.businessId});
    if (fromPopup || card.ownerId == g_Player.roleId) screens().closeBusinessPopup();
    SoundPlay::BUYITEMEffectPlay();
    if (g_Player.guideStep != StealStep) return;
    // Reports 108, the step just done; the step is already 109 when the call runs and when the
    // guide is drawn again.
    screens().reportGuideStep(g_Player.guideStep++);
    screens().UpdataFriendInfoLayerGuide();
}

void passEstateGuideStep() {
    // Makes repeated calls harmless: buying and closing the popup both come here, and only the
    // first finds the step.
    if (g_Player.guideStep != BuyEstateStep) return;
    screens().closeBusinessPopup();
    screens().reportGuideStep(g_Player.guideStep++);
    screens().UpdataBusinessLayerGuide();
}

}  // namespace bxxl
