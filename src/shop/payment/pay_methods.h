/*
 * Lists the ways to pay that the recharge centre can offer, with what each needs for its button,
 * its order page and its payment. The list's order is the order of the buttons. Pages keep
 * references to its entries, so it has to stay in static storage.
 */
#pragma once

#include <array>

#include "shop/payment/pay_paths.h"

namespace bxxl {

// A way to pay that the recharge centre offers.
struct PayMethod {
    enum class Kind { Sdk, NotOpen, PhoneCard, GameCard };

    const char* name;
    int picture;  // the number in its button's file name
    Kind kind;
    // Used only where isCard() holds. Game cards leave out the third value, because the channel
    // that reads it offers phone cards only.
    CardKind card{};
    const char* note = "";
    // Null makes the order page show `note` on that channel too.
    const char* baiDuNote = nullptr;  // where that channel's differs

    bool isCard() const { return kind == Kind::PhoneCard || kind == Kind::GameCard; }
};

inline constexpr auto PayMethods = [] {
    using enum PayMethod::Kind;
    constexpr const char* upTo100 = "仅支持10元、30元、50元、100元";
    constexpr const char* upTo50 = "仅支持10元、30元、50元";
    constexpr const char* from30 = "仅支持30元、50元、100元";
    return std::to_array<PayMethod>({
        {"网银", 2, Sdk},
        {"支付宝", 4, Sdk},
        {"财付通", 5, NotOpen},
        {"移动充值卡", 8, PhoneCard, {"SZX", "1", 0}, "", upTo100},
        {"联通充值卡", 10, PhoneCard, {"UNICOM", "3", 1}, "仅支持30元、50元、100元、500元", from30},
        {"电信充值卡", 12, PhoneCard, {"TELECOM", "2", 2}, "仅支持50元,100元"},
        {"盛大点卡", 14, GameCard, {"SNDACARD", "5"}, "", "仅支持10元、30元、100元"},
        {"完美点卡", 16, GameCard, {"WANMEI", "9"}, from30},
        {"骏网点卡", 18, GameCard, {"JUNNET", "4"}, "", upTo100},
        {"网易点卡", 20, GameCard, {"NETEASE", "6"}, upTo50},
        {"征途点卡", 22, GameCard, {"ZHENGTU", "7"}, "", upTo100},
        {"久游点卡", 24, GameCard, {"JIUYOU", "11"}, upTo50},
        {"纵横点卡", 26, GameCard, {"ZONGYOU", "13"}, upTo100},
        {"天下点卡", 28, GameCard, {"TIANXIA", "12"}, upTo100},
    });
}();

}  // namespace bxxl
