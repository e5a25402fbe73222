/*
 * Keeps the account between runs under fixed keys: names and the user id in the plain user
 * defaults, the password and the token in the protected store. A changed key would make what is
 * already on a device unfindable.
 */
#include "login/account/stored_account.h"

#include "engine/user_defaults.h"
#include "platform/protected_store.h"

namespace bxxl::stored {
namespace {

constexpr std::string_view NameKey = "loginname";
constexpr std::string_view PasswordKey = "loginpsd";
constexpr std::string_view PayerKey = "hfloginname";
constexpr std::string_view UserIdKey = "accessuserId";
constexpr std::string_view TokenKey = "accesstoken";

bool isMissing(const std::string& text) {
    // The text "0" counts as missing too. A stored name "0" with password "abc" therefore gives
    // two empty texts, not half an account.
    return text.empty() || text == "0";
}

}  // namespace

Credentials credentials() {
    const Credentials account{engine::userDefaults().getString(NameKey), getProtectedString(PasswordKey)};
    return isMissing(account.name) || isMissing(account.password) ? Credentials{} : account;
}

void setCredentials(const Credentials& account) {
    engine::userDefaults().setString(NameKey, account.name);
    setProtectedString(PasswordKey, account.password);
}

void setPayerName(const std::string& name) {
    engine::userDefaults().setString(PayerKey, name);
}

std::string accessUserId() {
    return engine::userDefaults().getString(UserIdKey);
}

std::string accessToken() {
    return getProtectedString(TokenKey);
}

void setAccessUserId(const std::string& id) {
    engine::userDefaults().setString(UserIdKey, id);
}

void setAccessToken(const std::string& token) {
    setProtectedString(TokenKey, token);
}

}  // namespace bxxl::stored
