#pragma once

#include <vector>

#include "protocol/display/business_data.h"
#include "protocol/records.h"
#include "ui/view.h"

namespace bxxl {

inline constexpr int32_t EstateKind = BusinessKind::Estate;
inline constexpr int32_t FeeKind = BusinessKind::ProtectionFee;

// Whose protection fees a list or popup shows.
enum class FeeOwner { Player, Other };

// One card for each row of this kind in the business table, with nothing owned. An estate uses only the base fields.
std::vector<ProtectBusinessDate> blankCards(int32_t kind);
void takeRecord(ProtectBusinessDate& card, const RoleBusinessData_NET& record);
// What the periods so far have yielded, on top of `base`.
int64_t yieldSoFar(const ProtectBusinessDate& card, int64_t base);

// One second of a protection fee; the end of a period adds its yield.
void countDown(ProtectBusinessDate& card);
// Another player's fee cannot be opened in the first seconds after its first period, whatever its count.
bool inProtectionTime(const ProtectBusinessDate& card);
// The seconds of that time still to count down on the card, which counts only while units are owned; otherwise 0.
// It is ProtectionSeconds on the step on which that period ends.
int64_t protectionLeft(const ProtectBusinessDate& card);
inline constexpr int64_t ProtectionSeconds = 30;

// The picture that goes with the card's place in its list.
std::string pictureOf(const BusinessDate& card);
// "每30分钟"
std::string periodText(const ProtectBusinessDate& card);
std::string surplusText(const ProtectBusinessDate& card);

void buyBusiness(const BusinessDate& card);
void sellBusiness(const BusinessDate& card);
// Collects or steals, unless the points bag is full. The popup closes after either; a card's button closes it only
// for the player's own fee.
void collectFee(const ProtectBusinessDate& card, bool fromPopup);
// Ends the guide's step of buying an estate, if that is the current one.
void passEstateGuideStep();

inline constexpr int32_t BuyEstateStep = 102;
inline constexpr int32_t StealStep = 108;
// The player whose fees the guide has a newcomer steal.
inline constexpr int32_t GuidePlayerId = 1;

}  // namespace bxxl
