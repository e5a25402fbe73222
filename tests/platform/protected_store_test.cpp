#include "platform/protected_store.h"

#include <fstream>

#include "tests/platform/platform_fixture.h"

namespace bxxl {
namespace {

namespace fs = std::filesystem;
using engine::userDefaults;
using ProtectedStore = PlatformTest;

TEST_F(ProtectedStore, AValueComesBackAfterARestartAndIsNeverOnDiskInClear) {
    setProtectedString("loginpsd", "hunter2密码");
    const std::string first = userDefaults().getString("loginpsd");
    setProtectedString("loginpsd", "hunter2密码");
    EXPECT_NE(userDefaults().getString("loginpsd"), first);

    engine::setWritablePath(data.path());
    EXPECT_EQ(getProtectedString("loginpsd"), "hunter2密码");
    for (const auto& entry : fs::directory_iterator(data.path())) {
        std::string contents;
        std::getline(std::ifstream(entry.path()), contents, '\0');
        EXPECT_THAT(contents, testing::Not(testing::ContainsRegex("hunter2|68756e74657232")));
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }

    setProtectedString("loginpsd", "");
    EXPECT_EQ(userDefaults().getString("loginpsd", "absent"), "");
}

TEST_F(ProtectedStore, AValueThatWasTamperedWithReadsEmpty) {
    setProtectedString("accesstoken", "token");
    setProtectedString("loginpsd", "password");
    const std::string sealed = userDefaults().getString("loginpsd");
    std::string flipped = sealed;
    flipped.back() = flipped.back() == '0' ? '1' : '0';

    for (const std::string& stored : {flipped, sealed.substr(0, 20), sealed + "0", std::string("in clear"),
                                      std::string("0"), userDefaults().getString("accesstoken")}) {
        userDefaults().setString("loginpsd", stored);
        EXPECT_EQ(getProtectedString("loginpsd"), "") << stored;
    }
}

TEST_F(ProtectedStore, ALostKeyLosesTheOldValuesButNotTheStore) {
    setProtectedString("loginpsd", "old");
    fs::resize_file(data.path() / "protected.key", 5);
    setProtectedString("accesstoken", "new");
    EXPECT_EQ(getProtectedString("loginpsd"), "");
    EXPECT_EQ(getProtectedString("accesstoken"), "new");
}

}  // namespace
}  // namespace bxxl
