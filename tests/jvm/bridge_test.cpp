/*
 * Runs the platform functions against a real JVM and checks which Java method each one calls, how
 * values cross and what comes back when a call fails. The fixture stands between the functions and
 * JNI: its callStatic notes a shortened form of the method, then hands the call on to `java`.
 * Answers that Java gives later show up in `events` only after a pump, so tests wait for them with
 * awaitEvent.
 */
#include <regex>

#include "app/jni/jni_java_side.h"
#include "engine/log.h"
#include "platform/java_bridge.h"
#include "platform/settings.h"
#include "tests/jvm/jvm.h"
#include "tests/platform/platform_fixture.h"

namespace bxxl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The bridge on the real Java side, with what it looked up and what it logged.
class JvmBridge : public PlatformTest, private JavaSide {
protected:
    JvmBridge() {
        jvm::create({"--data", data.path()});
        setJavaSide(this);
        engine::redirectLog([this](std::string_view line) {
            if (line.starts_with("Java call failed")) failures.emplace_back(line);
        });
    }
    ~JvmBridge() override {
        // The SDK answers in order, so after this answer none is left to reach the next test.
        java.callStatic({"com/zorv/desktop/DesktopSdk", "exit", "()V"}, {});
        // An "exit requested" that the test itself caused would otherwise end the wait below
        // before this answer has come.
        events.clear();
        awaitEvent("exit requested");
        // The log callback and the Java side both point at this object, so they must go before its
        // members do.
        engine::redirectLog({});
        setJavaSide(nullptr);
        setSettings({});
    }

    // Pumps on the calling thread, for 2000 tries of 5 ms or about ten seconds. A timeout fails
    // the test but does not stop it.
    void awaitEvent(const std::string& event) {
        for (int tries = 0; tries < 2000 && !std::ranges::count(events, event); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            pump();
        }
        EXPECT_THAT(events, testing::Contains(event));
    }

    // Initialised before the constructor's body, so the JVM is already running when the body calls
    // jvm::create.
    JniJavaSide java{jvm::env()};
    std::string lookedUp;  // as Class.method(signature), with S for a string
    std::vector<std::string> failures;
    // Makes callStatic ask for a class that does not exist, while lookedUp still gets the real
    // name.
    bool classesMissing = false;

private:
    JavaValue callStatic(const JavaMethod& method, const std::vector<JavaValue>& arguments) override {
        const std::string whole = fmt::format("{}.{}{}", method.classPath, method.name, method.signature);
        // Must come before the cut at the last slash, because the string type has slashes of its
        // own. A path ending in "/PlatMgr" with "pay" first becomes "…/PlatMgr.pay(SSFFIS)I", then
        // "PlatMgr.pay(SSFFIS)I".
        lookedUp = std::regex_replace(whole, std::regex("Ljava/lang/String;"), "S");
        lookedUp.erase(0, lookedUp.rfind('/') + 1);
        return java.callStatic({classesMissing ? "no/such/Class" : method.classPath, method.name, method.signature},
                               arguments);
    }
};

TEST_F(JvmBridge, EveryFunctionFindsItsMethod) {
    // The arguments only need to fit the parameter types. The Java name can differ from the C++
    // one, as with googlepay and inGooglerequestPurchase.
    const std::pair<std::function<void()>, const char*> table[] = {
        {destory, "PlatMgr.destory()V"},
        {initSDK, "PlatMgr.initPlatSDK()V"},
        {EnterZhongXin, "PlatMgr.EnterZhongXin()V"},
        {EnterZhongXinUUC, "PlatMgr.EnterZhongXinUUC()V"},
        {EnterZhuXiaoUUC, "PlatMgr.EnterZhuXiaoUUC()V"},
        {[] { loginKuGou(1); }, "PlatMgr.loginKuGou(I)V"},
        {initQplusSDK, "PlatMgr.initQplusSDK()V"},
        {isLogined, "NDCommplatformLib.isLogined()Z"},
        {[] { sendLogin(1); }, "PlatMgr.sendLogin(I)V"},
        {[] { pay("a", "b", 1, 2, 3, "c"); }, "PlatMgr.pay(SSFFIS)I"},
        {[] { submitExtendData(1, "a", 2, 3, "b"); }, "PlatMgr.submitExtendData(ISIIS)V"},
        {[] { paysikai("a", "b", 1, 2, 3, "c"); }, "PlatMgr.paysikai(SSFFIS)I"},
        {[] { payLeiDou("a", "b", 1, 2, 3, "c", 4); }, "PlatMgr.payLeiDou(SSFFISI)I"},
        {[] { ktpay("a", "b", "c", "d", "e", "f"); }, "ND91Mgr.ktpay(SSSSSS)I"},
        {[] { sktpay("a", "b", "c", "d", "e"); }, "ND91Mgr.sktpay(SSSSS)I"},
        {[] { googlepay("a", "b", "c", "d", "e", "f"); }, "ND91Mgr.inGooglerequestPurchase(SSSSSS)I"},
        {[] { OpenTapjoy("a", "b"); }, "ND91Mgr.OpenTapjoy(SS)V"},
        {accountLogin, "PlatMgr.accountLogin()V"},
        {ndToolBarShow, "PlatMgr.toolBarShow()V"},
        {enter, "PlatMgr.enter()V"},
        {enterBBS, "ND91Mgr.enterBBS()V"},
        {getVersionCode, "SysUtil.getVersionCode()I"},
        {getmachineId, "EngineActivity.getmachineId()S"},
        {getChannelId, "SysUtil.getChannelId()I"},
        {getPlatId, "SysUtil.getPlatId()I"},
        {[] { enterUserFeedback("a", 1, "b"); }, "ND91Mgr.enterUserFeedback(SIS)V"},
        {[] { getSDFileTree("a"); }, "SysUtil.getSDFileTree(S)S"},
        {[] { payxiaomi(1, "a", "b", "c", 2); }, "ND91Mgr.payxiaomi(ISSSI)I"},
        {[] { payzifubao(1, "a"); }, "ND91Mgr.payzifubao(IS)I"},
        {[] { Encode("a", "b"); }, "ND91Mgr.Encode(SS)S"},
        {[] { getDESPlusStr("a"); }, "SysUtil.getDESPlusStr(S)S"},
    };
    // lookedUp keeps only the latest call, so it is compared after each function.
    for (const auto& [function, method] : table) {
        function();
        EXPECT_EQ(lookedUp, method);
    }
    // lookedUp is set before the call is made, so only the empty failure list shows that Java
    // really has these methods.
    EXPECT_THAT(failures, IsEmpty());
    awaitEvent("exit requested");
}

TEST_F(JvmBridge, AMissingOrThrowingMethodGivesTheDefaultAndLeavesNoException) {
    // "secret" is no number, so parseInt throws, and Java's message quotes the input. The one line
    // logged must not repeat it.
    EXPECT_EQ(java.callStatic({"java/lang/Integer", "parseInt", "(Ljava/lang/String;)I"}, {"secret"}), JavaValue());
    EXPECT_THAT(failures, ElementsAre(testing::Not(testing::HasSubstr("secret"))));
    // This lookup also needs the exception from the call before to be cleared, as JNI allows few
    // calls while one is pending.
    EXPECT_EQ(java.callStatic({"java/lang/Integer", "noSuchMethod", "()I"}, {}), JavaValue());

    // From here the class lookup itself fails, and each function must turn the empty result into
    // its own default: -1, false or an empty string.
    classesMissing = true;
    EXPECT_EQ(getPlatId(), -1);
    EXPECT_EQ(pay("a", "b", 1, 2, 3, "c"), -1);
    EXPECT_FALSE(isLogined());
    EXPECT_EQ(getmachineId(), "");
    initSDK();
    EXPECT_FALSE(jvm::env()->ExceptionCheck());
}

TEST_F(JvmBridge, ValuesCrossIntact) {
    using namespace std::string_literals;
    // The last two characters before the NUL lie outside the 16-bit range, so Java holds each as a
    // surrogate pair. JNI's modified UTF-8 would spell them and the NUL differently from standard
    // UTF-8. The s suffix keeps the text from ending at the NUL.
    const std::string text = "大侠𠮷🐉\0!"s;
    const std::string escaped = "%E5%A4%A7%E4%BE%A0%F0%A0%AE%B7%F0%9F%90%89%00%21";
    const auto signature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    EXPECT_EQ(java.callStatic({"java/net/URLEncoder", "encode", signature}, {text, "UTF-8"}), JavaValue(escaped));
    EXPECT_EQ(java.callStatic({"java/net/URLDecoder", "decode", signature}, {escaped, "UTF-8"}), JavaValue(text));
    // The byte FF never occurs in UTF-8, so Java receives the replacement character U+FFFD, whose
    // bytes are EF BF BD.
    EXPECT_EQ(java.callStatic({"java/net/URLEncoder", "encode", signature}, {"\xFF", "UTF-8"}), JavaValue("%EF%BF%BD"));
    EXPECT_EQ(java.callStatic({"java/lang/Float", "toString", "(F)Ljava/lang/String;"}, {1.5f}), JavaValue("1.5"));
}

TEST_F(JvmBridge, TheDesktopAnswersFromTheSettingsAndTheDataFolder) {
    setSettings({.platformId = 5, .channelId = 33});
    EXPECT_EQ(getPlatId(), 5);
    EXPECT_EQ(getChannelId(), 33);
    EXPECT_EQ(getSDFileTree("itemData.dat"), data.path() / "cache/itemData.dat");
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "cache"));
    // A name that climbs out of the cache folder gives an empty string instead of a path.
    EXPECT_EQ(getSDFileTree("../protected.key"), "");
    // 48 Base64 characters without padding stand for 36 bytes.
    EXPECT_THAT(Encode("password", "key"), testing::MatchesRegex("[A-Za-z0-9+/]{48}"));

    const std::string machine = getmachineId();
    // Setting the Java side up again on the same data folder must give the same ID, not a new one.
    jvm::create({"--data", data.path()});
    EXPECT_THAT(getmachineId(), testing::AllOf(machine, testing::SizeIs(32)));
}

TEST_F(JvmBridge, TheDesktopSdkLogsInAndPays) {
    // The list must name the practice server's port before the login, because the request is read
    // back from that server below.
    session().serverList = {{.host = practice::Host, .port = server.gamePort()}};
    session().phase = Phase::GameLogin;
    session().loginState = LoginState::LoggingIn;
    platform = 5;
    accountLogin();
    pay("1", "元宝", 6, 6, 1, "1-7");
    // The SDK answers in order, so once the payment is answered the login has been too.
    awaitEvent("paid");
    EXPECT_TRUE(isLogined());
    EXPECT_EQ(server.last<pt_CheckLogin_REQ>().loginText1, getmachineId());
}

}  // namespace
}  // namespace bxxl
