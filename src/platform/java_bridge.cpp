/*
 * Forwards the client's requests to static Java methods through one template, call(), which builds
 * the JNI signature from the C++ types, hands the call to the JavaSide set by setJavaSide() and
 * turns the answer into the C++ result. The functions below it hold only a class, a method name
 * and the arguments. Their parameter types and order are the contract with Java: changing either
 * changes the signature that is looked up.
 */
#include "platform/java_bridge.h"

#include <type_traits>

#include "platform/java_side.h"

namespace bxxl {
namespace {

constexpr std::string_view PlatMgr = "com/zorv/complatform/mng/PlatMgr";
constexpr std::string_view ND91Mgr = "com/nd/complatform/mng/ND91Mgr";
constexpr std::string_view NDCommplatformLib = "com/nd/complatform/lib/NDCommplatformLib";
constexpr std::string_view SysUtil = "com/zorv/tuk/SysUtil";
constexpr std::string_view Activity = "com/zorv/engine/EngineActivity";

// Not owned, so whoever sets it keeps it alive for as long as calls can come. While it is null,
// call() goes straight to the defaults.
JavaSide* javaSide = nullptr;

// The JNI code of each type that may cross the bridge. The general case is null, so a new argument
// or result type needs its own specialization first. A string literal has none either and must be
// passed as std::string.
template <class T>
constexpr const char* Descriptor = nullptr;
template <>
constexpr const char* Descriptor<void> = "V";
template <>
constexpr const char* Descriptor<bool> = "Z";
template <>
constexpr const char* Descriptor<int> = "I";
template <>
constexpr const char* Descriptor<float> = "F";
template <>
constexpr const char* Descriptor<std::string> = "Ljava/lang/String;";

// The signature follows from the C++ types, so it cannot disagree with the arguments.
template <class Result, class... Args>
Result call(std::string_view classPath, std::string_view name, const Args&... args) {
    // For pay() this gives "(Ljava/lang/String;Ljava/lang/String;FFILjava/lang/String;)I", and for
    // initSDK() "()V". JavaMethod only views the text, so this local has to last until
    // callStatic() returns.
    const std::string signature = (std::string("(") + ... + Descriptor<Args>)+")" + Descriptor<Result>;
    const JavaValue result = javaSide ? javaSide->callStatic({classPath, name, signature}, {args...}) : JavaValue{};
    if constexpr (!std::is_void_v<Result>) {
        // An answer of another type counts as no answer: get_if() gives null for it, as it does
        // for std::monostate, and the default follows.
        if (const Result* value = std::get_if<Result>(&result)) return *value;
        // Zero is a real platform id (PlatformId::Nd91), so a failed call needs a value of its
        // own; -1 matches no PlatformId or ChannelId.
        if constexpr (std::is_same_v<Result, int>) return -1;
        return {};
    }
}

}  // namespace

void setJavaSide(JavaSide* java) {
    javaSide = java;
}

int getPlatId() {
    return call<int>(SysUtil, "getPlatId");
}

int getChannelId() {
    return call<int>(SysUtil, "getChannelId");
}

int getVersionCode() {
    return call<int>(SysUtil, "getVersionCode");
}

std::string getmachineId() {
    return call<std::string>(Activity, "getmachineId");
}

std::string getSDFileTree(const std::string& name) {
    return call<std::string>(SysUtil, "getSDFileTree", name);
}

std::string Encode(const std::string& text, const std::string& key) {
    return call<std::string>(ND91Mgr, "Encode", text, key);
}

std::string getDESPlusStr(const std::string& text) {
    return call<std::string>(SysUtil, "getDESPlusStr", text);
}

void initSDK() {
    call<void>(PlatMgr, "initPlatSDK");
}

void initQplusSDK() {
    call<void>(PlatMgr, "initQplusSDK");
}

// The quoted name must match the Java method letter by letter; renaming the C++ function does not
// change what is looked up.
void destory() {
    call<void>(PlatMgr, "destory");
}

void accountLogin() {
    call<void>(PlatMgr, "accountLogin");
}

void loginKuGou(int mode) {
    call<void>(PlatMgr, "loginKuGou", mode);
}

void sendLogin(int mode) {
    call<void>(PlatMgr, "sendLogin", mode);
}

// False also comes back when the call could not be made, so it does not prove that the player is
// logged out.
bool isLogined() {
    return call<bool>(NDCommplatformLib, "isLogined");
}

void submitExtendData(int roleId, const std::string& nickname, int level, int serverId, const std::string& serverName) {
    call<void>(PlatMgr, "submitExtendData", roleId, nickname, level, serverId, serverName);
}

void EnterZhongXin() {
    call<void>(PlatMgr, "EnterZhongXin");
}

void EnterZhongXinUUC() {
    call<void>(PlatMgr, "EnterZhongXinUUC");
}

void EnterZhuXiaoUUC() {
    call<void>(PlatMgr, "EnterZhuXiaoUUC");
}

void ndToolBarShow() {
    call<void>(PlatMgr, "toolBarShow");
}

void enter() {
    call<void>(PlatMgr, "enter");
}

void enterBBS() {
    call<void>(ND91Mgr, "enterBBS");
}

void enterUserFeedback(const std::string& serverId, int mode, const std::string& roleId) {
    call<void>(ND91Mgr, "enterUserFeedback", serverId, mode, roleId);
}

void OpenTapjoy(const std::string& userId, const std::string& account) {
    call<void>(ND91Mgr, "OpenTapjoy", userId, account);
}

// Both amounts travel as Java floats, which hold about seven significant digits.
int pay(const std::string& text1, const std::string& text2, float amount1, float amount2, int count,
        const std::string& description) {
    return call<int>(PlatMgr, "pay", text1, text2, amount1, amount2, count, description);
}

// Has the same signature as pay(), so only the method name tells the two apart in Java.
int paysikai(const std::string& text1, const std::string& text2, float amount1, float amount2, int count,
             const std::string& description) {
    return call<int>(PlatMgr, "paysikai", text1, text2, amount1, amount2, count, description);
}

int payLeiDou(const std::string& text1, const std::string& text2, float amount1, float amount2, int count,
              const std::string& description, int roleId) {
    return call<int>(PlatMgr, "payLeiDou", text1, text2, amount1, amount2, count, description, roleId);
}

int payxiaomi(int cardKind, const std::string& cardNumber, const std::string& cardPassword, const std::string& payer,
              int amount) {
    return call<int>(ND91Mgr, "payxiaomi", cardKind, cardNumber, cardPassword, payer, amount);
}

int payzifubao(int amount, const std::string& payer) {
    return call<int>(ND91Mgr, "payzifubao", amount, payer);
}

int ktpay(const std::string& text1, const std::string& text2, const std::string& text3, const std::string& text4,
          const std::string& text5, const std::string& text6) {
    return call<int>(ND91Mgr, "ktpay", text1, text2, text3, text4, text5, text6);
}

int sktpay(const std::string& text1, const std::string& text2, const std::string& text3, const std::string& text4,
           const std::string& text5) {
    return call<int>(ND91Mgr, "sktpay", text1, text2, text3, text4, text5);
}

int googlepay(const std::string& text1, const std::string& text2, const std::string& text3, const std::string& text4,
              const std::string& text5, const std::string& text6) {
    return call<int>(ND91Mgr, "inGooglerequestPurchase", text1, text2, text3, text4, text5, text6);
}

}  // namespace bxxl
