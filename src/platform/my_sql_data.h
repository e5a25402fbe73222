#pragma once

#include <string>
#include <vector>

namespace bxxl {

// A payment made through the platform.
struct PayOrder {
    std::string id;
    std::string code;
    std::string state;  // "0" pending, "1" handled

    bool operator==(const PayOrder&) const = default;
};

// Keeps paid orders on the device until the game server has confirmed them. Each operation opens the database and
// closes it again; failures are only logged.
class MySqlData {
public:
    static void createDataBase();
    static void insertPay(const std::string& id, const std::string& code);
    static void deletePay(const std::string& id);
    // Marks the order handled.
    static void updatePay(const std::string& id);
    // Logs and returns every order.
    static std::vector<PayOrder> selectPay();
    // Reports every pending order to the game server. They stay pending until they are deleted.
    static void selectPayAndUpdateState();
};

}  // namespace bxxl
