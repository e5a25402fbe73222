#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

struct ShopData;

// The server's and the role's id, by which a payment provider knows whom to credit.
std::string payerText();
// Hands a recharge pack to the channel's SDK.
void payForPack(const ShopData& pack, const std::string& payer);

// A kind of prepaid card, as each of the three ways to pay with it names it.
struct CardKind {
    const char* code = "";
    const char* baiDuCode = "";
    int xiaomiKind = 0;
};

enum class CardPayment { Incomplete, HandedToSdk, SentToServer };

// Prompts for a number or password that is missing; otherwise takes the channel's way.
CardPayment payByCard(const CardKind& kind, int32_t yuan, const std::string& number, const std::string& password);

}  // namespace bxxl
