#pragma once

#include <cstdint>
#include <string>

#include "protocol/message_id.h"

namespace bxxl {

// Asks the gateway for its notice.
struct pt_SectionGetGonggao_REQ {
    MessageId id = 0x0005;
};

// Asks the gateway for the version.
struct pt_SectionGetVersion_REQ {
    MessageId id = 0x0007;
};

// Ask the gateway for the server list.
struct pt_SectionGet_REQ {
    MessageId id = 0x0011;
    int32_t versionCode = 0;
    std::string machineId;
    std::string platformText;
    int32_t channelId = 0;
};

// Create the character.
struct pt_ROLE_ChooseFaction_REQ {
    MessageId id = 0x0103;
    int32_t accountId = 0;
    int32_t faction = 0;
    std::string nickname;
    int32_t sex = 0;
};

// Game-server login check.
struct pt_CheckLogin_REQ {
    MessageId id = 0x010C;
    std::string loginText1;
    std::string loginText2;
    std::string loginText3;
    int32_t platformId = 0;
    int32_t channelId = 0;
    int32_t versionCode = 0;
};

// Login check of the LeDou channel.
struct pt_CheckLoginLeDou_REQ {
    MessageId id = 0x010E;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    std::string text5;
    int32_t platformId = 0;
    int32_t channelId = 0;
    int32_t versionCode = 0;
};

// Payment check.
struct pt_ROLE_PayCheck_REQ {
    MessageId id = 0x0209;
    int32_t roleId = 0;
};

// Prepaid-card payment.
struct pt_PAY_YeePay_REQ {
    MessageId id = 0x3001;
    int32_t roleId = 0;
    std::string amount;
    std::string cardNumber;
    std::string cardPassword;
    std::string cardCode;
    int32_t platformId = 0;
    int32_t channelId = 0;
};

// Register an account.
struct pt_UserCenter_Regedit_REQ {
    MessageId id = 0x4001;
    std::string accountName;
    std::string text2;  // always "0"
    std::string password;
    int32_t channelId = 0;
    std::string machineId;
    std::string platformText;
    std::string signature;
};

// The id under which channel 33 sends pt_UserCenter_Regedit_REQ.
inline constexpr MessageId baiDuRegeditId = 0x4101;

// Account login.
struct pt_UserCenter_Login_REQ {
    MessageId id = 0x4003;
    std::string accountName;
    std::string password;
};

// Change the account's nickname.
struct pt_UserCenter_ModifyNick_REQ {
    MessageId id = 0x4005;
    std::string text1;  // account name
    std::string text2;  // password
    std::string text3;  // nickname
};

// Quick-start account.
struct pt_UserCenter_FastRegedit_REQ {
    MessageId id = 0x4007;
    int32_t channelId = 0;
    std::string machineId;
    std::string platformText;
    std::string signature;
};

// Ask for a random character nickname.
struct pt_UserCenter_RandNick_REQ {
    MessageId id = 0x4009;
};

// Prepaid-card payment on channel 33.
struct pt_PAY_YeePayBaiDu_REQ {
    MessageId id = 0x4103;
    int32_t roleId = 0;
    std::string amount;
    std::string cardNumber;
    std::string cardPassword;
    std::string cardCode;
    int32_t platformId = 0;
    int32_t channelId = 0;
    std::string text8;  // the channel's access token
    std::string text9;  // server id in decimal
};

// Asks for a payment order id.
struct pt_AI_GetOrderID_REQ {
    MessageId id = 0x4201;
    int32_t roleId = 0;
};

// Game-server login for a channel-33 account.
struct pt_CheckLoginBaiDu_REQ {
    MessageId id = 0x4207;
    std::string userId;
    std::string accountName;
    std::string accessToken;
    int32_t platformId = 0;
    int32_t channelId = 0;
    int32_t versionCode = 0;
    std::string password;  // enciphered
};

// Enter one role entry of the chosen server.
struct pt_ChooseLogin_REQ {
    MessageId id = 0x5001;
    int32_t versionCode = 0;
    int32_t entryId = 0;
};

// Delete one login entry (role) of the account.
struct pt_DeleteRole_REQ {
    MessageId id = 0x5003;
    int32_t entryId = 0;
};

// Reports a SuoLe channel payment.
struct pt_SuoLe_Pay_REQ {
    MessageId id = 0x5005;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string text5;
    std::string text6;
    std::string text7;
    std::string text8;
    std::string text9;
    std::string text10;
    std::string text11;
};

// Reports an in-app purchase.
struct pt_IosIAP_Pay_REQ {
    MessageId id = 0x5007;
    int32_t roleId = 0;
    std::string text2;
    std::string text3;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::string text6;
    std::string text7;
    std::string text8;
};

// Reports a platform payment (order id, code) to the game server.
struct pt_DianJin_Pay_REQ {
    MessageId id = 0x5009;
    std::string orderId;
    std::string code;
};

// Reports a share done in the platform SDK.
struct pt_Pay_ShareSiKai_REQ {
    MessageId id = 0x5125;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    std::string sessionNumber;  // server id in decimal
};

}  // namespace bxxl
