#pragma once

#include <string>

namespace bxxl {

// An account's name and password.
struct Credentials {
    std::string name;
    std::string password;
};

// What the device remembers of the account. The password and the token are stored protected.
namespace stored {

// Both texts are empty when either is missing.
Credentials credentials();
void setCredentials(const Credentials& account);
// The name that the recharge pages show, which is kept even when the password is not.
void setPayerName(const std::string& name);

// What the user centre of channel 33 knows the account by.
std::string accessUserId();
std::string accessToken();
void setAccessUserId(const std::string& id);
void setAccessToken(const std::string& token);

}  // namespace stored
}  // namespace bxxl
