#pragma once

#include <string>

// What the Java side reports. Any thread may call these: each takes effect at the network pump's next step.
namespace bxxl::sdk {

// A channel login succeeded: stores its texts and connects to the chosen server.
void onLogin(std::string a, std::string b, std::string c);
void onLoginLeiDou(std::string a, std::string b, std::string c, std::string d, std::string e);
// Stores the texts without connecting.
void onLoginMiLe(std::string a, std::string b, std::string c);
void outLogin();

void onPay(int a, int b, int c);
void setPayChargeId(std::string orderId, std::string code);
void delPayChargeId(std::string orderId);
void onSkyShare(std::string text1, std::string text2, std::string text3, std::string text4);

// A head picture is ready; the path "null" means that the role has none. `type` is a HeadTarget.
void updataHead(int roleId, std::string path, int type);
void updataMyHead();

void onEnter(int code);
void exitCallBack();
void onExit();

}  // namespace bxxl::sdk
