/*
 * Stores payment orders in an SQLite table, so that they outlast a restart. Each operation gives
 * one SQL text to execute(), which opens the database, lets run() bind the values and collect the
 * rows, and closes it again. The other operations need the table that createDataBase() makes.
 * Orders enter as pending, and selectPayAndUpdateState() sends those until updatePay() or
 * deletePay() takes them out of that set.
 */
#include "platform/my_sql_data.h"

#include <memory>
#include <sqlite3.h>

#include "engine/log.h"
#include "engine/user_defaults.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr const char* DatabaseFile = "bxxlData.db";
constexpr const char* Pending = "0";
constexpr const char* Handled = "1";

std::string column(sqlite3_stmt* row, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    // A NULL column has no text pointer and becomes an empty text.
    return text ? std::string(text, sqlite3_column_bytes(row, index)) : std::string();
}

bool run(sqlite3* database, const char* sql, const std::vector<std::string>& values, std::vector<PayOrder>& rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    const Statement owner(statement, sqlite3_finalize);
    int index = 0;
    for (const std::string& value : values) {
        // SQLite counts parameters from 1, hence ++index. With SQLITE_STATIC it makes no copy, so
        // the values must outlive the statement.
        sqlite3_bind_text(statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        // Columns are read by position, so a SELECT has to name id, code and state in this order.
        rows.push_back({column(statement, 0), column(statement, 1), column(statement, 2)});
    }
    return status == SQLITE_DONE;
}

// Runs one statement with its values bound, and returns the orders that it selects.
std::vector<PayOrder> execute(const char* sql, const std::vector<std::string>& values = {}) {
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open((engine::writablePath() / DatabaseFile).c_str(), &database) == SQLITE_OK;
    // sqlite3_open() can leave a handle even when it fails, and that one needs closing too.
    const Database owner(database, sqlite3_close);
    std::vector<PayOrder> rows;
    if (opened && !run(database, sql, values, rows)) engine::log("%s: %s", DatabaseFile, sqlite3_errmsg(database));
    return rows;
}

std::vector<PayOrder> allOrders() {
    return execute("SELECT id, code, state FROM fooPay");
}

}  // namespace

void MySqlData::createDataBase() {
    // On later runs the statement fails while being prepared, and a log line about the existing
    // table is expected.
    execute("CREATE TABLE fooPay (id, code, state)");  // once there, the table stays as it is
}

void MySqlData::insertPay(const std::string& id, const std::string& code) {
    // The table has no unique key: the same id inserted twice gives two rows, and deletePay() or
    // updatePay() then affects both.
    execute("INSERT INTO fooPay VALUES (?, ?, ?)", {id, code, Pending});
}

void MySqlData::deletePay(const std::string& id) {
    execute("DELETE FROM fooPay WHERE id = ?", {id});
}

void MySqlData::updatePay(const std::string& id) {
    execute("UPDATE fooPay SET state = ? WHERE id = ?", {Handled, id});
}

std::vector<PayOrder> MySqlData::selectPay() {
    std::vector<PayOrder> orders = allOrders();
    for (const PayOrder& order : orders) engine::log("order %s: code %s, state %s", order.id, order.code, order.state);
    return orders;
}

void MySqlData::selectPayAndUpdateState() {
    // The rows are all read and the database is closed before the first request is sent.
    for (const PayOrder& order : allOrders()) {
        if (order.state == Pending) send(pt_DianJin_Pay_REQ{.orderId = order.id, .code = order.code});
    }
}

}  // namespace bxxl
