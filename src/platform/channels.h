#pragma once

#include "platform/java_bridge.h"

namespace bxxl {

// The values of getPlatId() that the client treats on their own.
namespace PlatformId {
inline constexpr int Nd91 = 0;
inline constexpr int AccountPanel = 1;
inline constexpr int ReportsServer = 2;  // its SDK is told the role and the server on entering the game
inline constexpr int ReportsRole = 3;    // its SDK is told the role alone
inline constexpr int PlainSdk = 5;
}  // namespace PlatformId

// The values of getChannelId() that have their own login or payment.
namespace ChannelId {
inline constexpr int LeDou = 28;
inline constexpr int Xiaomi = 30;
inline constexpr int BaiDu = 33;
inline constexpr int NeedsOrderId = 38;  // the server hands it an order id during loading
inline constexpr int DianJin = 65;
inline constexpr int PayByServer = 74;  // its payment page is opened with the server's id alone
inline constexpr int PayByRole = 87;    // its payment page is opened with the role's and the server's id
inline constexpr int UserCentre = 118;  // its user centre and its logout are on the settings screen
}  // namespace ChannelId

// Whether the platform's SDK, once told with destory(), ends the game itself.
inline bool sdkHandlesExit() {
    const int platform = getPlatId();
    return platform == PlatformId::Nd91 || platform == PlatformId::ReportsServer || platform == PlatformId::ReportsRole;
}

// Whether the platform logs in and pays through an SDK rather than through the account panel.
inline bool hasChannelSdk() {
    return sdkHandlesExit() || getPlatId() == PlatformId::PlainSdk;
}

}  // namespace bxxl
