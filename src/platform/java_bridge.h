#pragma once

#include <string>

// What the client asks of the Java application. When the Java method is missing nothing happens, and the result is
// -1, false or an empty text.
namespace bxxl {

// The device and the build.
int getPlatId();
int getChannelId();
int getVersionCode();
std::string getmachineId();
// Where the cache file of this name belongs; empty without storage.
std::string getSDFileTree(const std::string& name);
std::string Encode(const std::string& text, const std::string& key);
std::string getDESPlusStr(const std::string& text);

// The channel's SDK. Its results come back through sdk_callbacks.h.
void initSDK();
void initQplusSDK();
void destory();
void accountLogin();
void loginKuGou(int mode);
void sendLogin(int mode);
bool isLogined();
void submitExtendData(int roleId, const std::string& nickname, int level, int serverId, const std::string& serverName);

// The channel's own pages.
void EnterZhongXin();
void EnterZhongXinUUC();
void EnterZhuXiaoUUC();
void ndToolBarShow();
void enter();
void enterBBS();
void enterUserFeedback(const std::string& serverId, int mode, const std::string& roleId);
void OpenTapjoy(const std::string& userId, const std::string& account);

// Payment. What the texts hold differs from channel to channel.
int pay(const std::string& text1, const std::string& text2, float amount1, float amount2, int count,
        const std::string& description);
int paysikai(const std::string& text1, const std::string& text2, float amount1, float amount2, int count,
             const std::string& description);
int payLeiDou(const std::string& text1, const std::string& text2, float amount1, float amount2, int count,
              const std::string& description, int roleId);
int payxiaomi(int cardKind, const std::string& cardNumber, const std::string& cardPassword, const std::string& payer,
              int amount);
int payzifubao(int amount, const std::string& payer);
int ktpay(const std::string& text1, const std::string& text2, const std::string& text3, const std::string& text4,
          const std::string& text5, const std::string& text6);
int sktpay(const std::string& text1, const std::string& text2, const std::string& text3, const std::string& text4,
           const std::string& text5);
int googlepay(const std::string& text1, const std::string& text2, const std::string& text3, const std::string& text4,
              const std::string& text5, const std::string& text6);

// Services that no channel offers.
inline int readSIMCard() {
    return 0;
}
inline int getIsPhoneManager() {
    return 1;
}
inline int ndlogin(int mode) {
    return mode;
}
inline void login() {}
inline void enterUserSpace() {}
inline void updateVersion() {}
inline void showNoticeDialog() {}
inline void showLogo() {}

}  // namespace bxxl
