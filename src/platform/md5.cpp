/*
 * Computes the digest once, in the constructor; hex() only formats it.
 */
#include "platform/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/log.h"

namespace bxxl {

MD5::MD5(std::string_view text) {
    if (!EVP_Digest(text.data(), text.size(), digest_.data(), nullptr, EVP_md5(), nullptr)) {
        engine::log("MD5 is not available");
    }
}

std::string MD5::hex() const {
    // The 02 keeps leading zeros: a byte of 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest_, ""));
}

}  // namespace bxxl
