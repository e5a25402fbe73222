#pragma once

#include <string>
#include <string_view>

// User defaults that are never on disk in clear: the password and the access token. They are sealed with AES-GCM
// under a random key of this installation, kept in a file that only its owner can read.
namespace bxxl {

// Empty when nothing is stored, or when the value cannot be opened (it was altered, or the key is lost).
std::string getProtectedString(std::string_view key);
// An empty value is stored empty, and so is one that cannot be sealed.
void setProtectedString(std::string_view key, std::string_view value);

}  // namespace bxxl
