/*
 * Checks the store of payment orders, kept in a file in the data folder of the fixture. An order
 * is read back as id, code and state, where "0" is pending and "1" handled. createDataBase() comes
 * before the other calls.
 */
#include "platform/my_sql_data.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/platform_fixture.h"

namespace bxxl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Orders = PlatformTest;

TEST_F(Orders, APendingOrderSurvivesAKilledProcess) {
    const pid_t child = fork();
    if (child == 0) {
        MySqlData::createDataBase();
        MySqlData::insertPay("007", "code");
        // No destructor or exit handler runs after SIGKILL, so the order must have reached the
        // file when insertPay returned.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    MySqlData::createDataBase();
    EXPECT_THAT(MySqlData::selectPay(), ElementsAre(PayOrder{"007", "code", "0"}));
}

TEST_F(Orders, AnIdWithAQuoteIsLikeAnyOther) {
    // Pasted into a statement, this id would match each row, and updatePay and deletePay would hit
    // "plain" too.
    const std::string hostile = "x' OR '1'='1";
    MySqlData::createDataBase();
    MySqlData::insertPay("plain", "a");
    MySqlData::insertPay(hostile, "'); DROP TABLE fooPay; --");
    MySqlData::updatePay(hostile);
    EXPECT_THAT(MySqlData::selectPay(),
                ElementsAre(PayOrder{"plain", "a", "0"}, PayOrder{hostile, "'); DROP TABLE fooPay; --", "1"}));
    MySqlData::deletePay(hostile);
    EXPECT_THAT(MySqlData::selectPay(), ElementsAre(PayOrder{"plain", "a", "0"}));
}

TEST_F(Orders, OnlyPendingOnesAreReportedAndTheyStayPending) {
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    MySqlData::createDataBase();
    MySqlData::insertPay("handled", "a");
    MySqlData::insertPay("pending", "b");
    MySqlData::updatePay("handled");

    MySqlData::selectPayAndUpdateState();
    // Despite its name the first call left the order pending, so this one reports it again.
    MySqlData::selectPayAndUpdateState();
    settle();
    const auto pending = testing::FieldsAre(0x5009, "pending", "b");
    EXPECT_THAT(server.all<pt_DianJin_Pay_REQ>(), ElementsAre(pending, pending));
}

TEST_F(Orders, ADamagedDatabaseHoldsNone) {
    // Not a valid database, so the calls below have nothing to work on but must still return.
    std::ofstream(data.path() / "bxxlData.db") << std::string(1000, 'x');
    MySqlData::createDataBase();
    MySqlData::insertPay("1", "a");
    EXPECT_THAT(MySqlData::selectPay(), IsEmpty());
}

}  // namespace
}  // namespace bxxl
