/*
 * Calls the native callbacks from a second Java thread and checks that their effects wait for the
 * main thread. fire builds the signature and makes the call, and the test then looks at the
 * session, the events or the database both before and after pump. loadCallBack is the exception:
 * it returns its answer directly.
 */
#include "engine/director.h"
#include "engine/log.h"
#include "platform/my_sql_data.h"
#include "tests/jvm/jvm.h"
#include "tests/platform/platform_fixture.h"

namespace bxxl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PlatMgr = "com/zorv/complatform/mng/PlatMgr";
constexpr const char* ND91Mgr = "com/nd/complatform/mng/ND91Mgr";

class JvmCallbacks : public PlatformTest {
protected:
    JvmCallbacks() { jvm::create({"--data", data.path()}); }
    ~JvmCallbacks() override { engine::director().close(); }

    // Derives the signature from the values: {7, "头像.png", 1} gives "(ILjava/lang/String;I)V".
    // Whatever is not an int counts as a string, an empty JavaValue included.
    static void fire(const char* classPath, const char* name, const std::vector<JavaValue>& arguments = {}) {
        std::string signature = "(";
        for (const JavaValue& argument : arguments) {
            signature += std::holds_alternative<int32_t>(argument) ? "I" : "Ljava/lang/String;";
        }
        jvm::callOnAnotherThread({classPath, name, signature + ")V"}, arguments);
    }
};

TEST_F(JvmCallbacks, LoginsStoreTheirTextsAndConnect) {
    const struct {
        const char* classPath;
        const char* name;
        std::vector<JavaValue> arguments;
        // The order differs from that of the arguments: with three, the second goes to the last
        // place and the third to the one before it.
        std::array<std::string, 5> stored;
        bool connects;
    } cases[] = {
        {PlatMgr, "onLogin", {"a", "b", "c"}, {"", "", "a", "c", "b"}, true},
        {ND91Mgr, "onLoginbaidu", {"侠", "🐉", JavaValue("")}, {"", "", "侠", "", "🐉"}, true},
        {ND91Mgr, "onLoginMiLe", {"a", "b", "c"}, {"", "", "a", "c", "b"}, false},
        {ND91Mgr, "onLoginLeiDou", {"a", "b", "c", "d", "e"}, {"a", "b", "c", "e", "d"}, true},
    };
    for (const auto& login : cases) {
        SCOPED_TRACE(login.name);
        NetMgr::reset();
        // The blank first entry makes sure that the connection uses serverIndex and not simply the
        // first server.
        session().serverList = {{}, {.host = practice::Host, .port = server.gamePort()}};
        session().serverIndex = 1;
        fire(login.classPath, login.name, login.arguments);
        // The callback has returned by now, yet nothing may be stored until the pump.
        EXPECT_THAT(session().loginTexts, testing::Each(""));
        pump();
        EXPECT_EQ(session().loginTexts, login.stored);
        EXPECT_EQ(session().isConnect(), login.connects);
    }
}

TEST_F(JvmCallbacks, EventsWaitForThePumpAndKeepTheirOrder) {
    session().phase = Phase::InGame;
    // onEnter is seen only through its log line, so that line joins the events to have its place
    // in the order checked.
    engine::redirectLog([](std::string_view line) {
        if (line.starts_with("onEnter")) events.emplace_back(line);
    });
    fire(PlatMgr, "onPay", {1, 2, 3});
    fire(ND91Mgr, "updataHead", {7, "头像.png", 1});
    fire(ND91Mgr, "updataMyHead");
    fire(ND91Mgr, "onEnter", {4});
    fire(PlatMgr, "outLogin");
    fire(PlatMgr, "exitCallBack");
    fire(ND91Mgr, "onExit");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(engine::director().hasEnded());

    pump();
    engine::redirectLog({});
    // Seven callbacks give six events, since onExit shows only in the director having ended.
    EXPECT_THAT(events, ElementsAre("paid", "head 1 of 7: 头像.png", "own head changed", "onEnter 4", "logged out",
                                    "exit requested"));
    EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(JvmCallbacks, OrdersAreKeptAndSharesAreSent) {
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    session().serverId = 12;
    MySqlData::createDataBase();
    fire(ND91Mgr, "setPayChargeId", {"first", "a"});
    fire(ND91Mgr, "setPayChargeId", {"second", "b"});
    fire(ND91Mgr, "delPayChargeId", {"first"});
    // The empty last value reaches the server as an empty string.
    fire(ND91Mgr, "onSkyShare", {"a", "b", "c", JavaValue()});
    EXPECT_THAT(MySqlData::selectPay(), IsEmpty());

    pump();
    // The deletion of "first" takes effect only because the three order callbacks run in the order
    // they were fired.
    EXPECT_THAT(MySqlData::selectPay(), ElementsAre(PayOrder{"second", "b", "0"}));
    EXPECT_THAT(server.last<pt_Pay_ShareSiKai_REQ>(), testing::FieldsAre(0x5125, "a", "b", "c", "", "12"));
}

TEST_F(JvmCallbacks, LoadCallBackAnswersAtOnce) {
    EXPECT_EQ(jvm::callOnAnotherThread({PlatMgr, "loadCallBack", "()Ljava/lang/String;"}, {}),
              JavaValue("Java_com_zorv_complatform_mng_PlatMgr_loadCallBack"));
}

}  // namespace
}  // namespace bxxl
