/*
 * Seals strings before they reach the user defaults and opens them again, with an empty text as
 * the result of any failure. setProtectedString() goes through seal(), which creates the key file
 * when there is none, and getProtectedString() through unseal(), which only reads it. Both end in
 * crypt(). The cipher, the sizes and the layout also apply to values already stored, so changing
 * them makes those unreadable.
 */
#include "platform/protected_store.h"

#include <fstream>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>
#include <span>
#include <vector>

#include "engine/log.h"
#include "engine/user_defaults.h"

namespace bxxl {
namespace {

using Bytes = std::vector<unsigned char>;
using View = std::span<const unsigned char>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr const char* KeyFile = "protected.key";
constexpr size_t KeySize = 32;
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;

enum class Direction { Open, Seal };

std::optional<Bytes> randomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) return std::nullopt;
    return bytes;
}

std::optional<Bytes> storedKey() {
    std::ifstream file(engine::writablePath() / KeyFile, std::ios::binary);
    Bytes key(KeySize);
    // A file with fewer than 32 bytes counts as no key, and storedOrNewKey() then replaces it.
    if (!file.read(reinterpret_cast<char*>(key.data()), KeySize)) return std::nullopt;
    return key;
}

std::optional<Bytes> storedOrNewKey() {
    if (auto key = storedKey()) return key;
    auto key = randomBytes(KeySize);
    const bool saved =
        key && engine::writeFileAtomically(engine::writablePath() / KeyFile, std::string(key->begin(), key->end()));
    // A key that could not be saved is not used, because nothing could open the value later.
    return saved ? key : std::nullopt;
}

// Runs AES-GCM over the text in place. Sealing fills the tag and opening checks it. The entry's name is authenticated
// too, so that a value cannot be moved to another entry.
bool crypt(Direction direction, View key, std::string_view name, View nonce, std::span<unsigned char> tag,
           std::span<unsigned char> text) {
    const bool sealing = direction == Direction::Seal;
    const Cipher owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const Bytes label(name.begin(), name.end());
    int written = 0;
    // GCM dictates the order. The name goes in first, with a null output that marks it as
    // authenticated but not enciphered. The expected tag is set before the final step, which
    // compares it, and a new tag can be read only after that step. On opening, the text is
    // deciphered before the tag is checked, so it must be dropped when this returns false.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), sealing) == 1 &&
           EVP_CipherUpdate(cipher, nullptr, &written, label.data(), static_cast<int>(label.size())) == 1 &&
           EVP_CipherUpdate(cipher, text.data(), &written, text.data(), static_cast<int>(text.size())) == 1 &&
           (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, text.data(), &written) == 1 &&
           (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
}

// A stored value is the nonce, the tag and the enciphered text, in hexadecimal.
bool cryptStored(Direction direction, View key, std::string_view name, std::span<unsigned char> stored) {
    // Bytes 0 to 11 are the nonce, 12 to 27 the tag and the rest the text, so at least 28 bytes
    // are required. The value "abc" takes 31 bytes, or 62 hexadecimal characters.
    return crypt(direction, key, name, stored.first(NonceSize), stored.subspan(NonceSize, TagSize),
                 stored.subspan(NonceSize + TagSize));
}

std::optional<std::string> seal(std::string_view name, std::string_view value) {
    const auto key = storedOrNewKey();
    // Each sealing draws a fresh nonce, since GCM must not use one twice under the same key. The
    // 16 bytes after it only reserve room for the tag.
    auto stored = randomBytes(NonceSize + TagSize);
    if (!key || !stored) return std::nullopt;
    stored->insert(stored->end(), value.begin(), value.end());
    if (!cryptStored(Direction::Seal, *key, name, *stored)) return std::nullopt;
    return fmt::format("{:02x}", fmt::join(*stored, ""));
}

std::optional<std::string> unseal(std::string_view name, const std::string& hex) {
    const auto key = storedKey();
    Bytes stored(hex.size() / 2);
    size_t size = 0;
    // The size is tested before cryptStored() cuts the bytes up. Exactly 28 bytes would mean an
    // empty text, which setProtectedString() does not seal, so that is refused too.
    if (!key || OPENSSL_hexstr2buf_ex(stored.data(), stored.size(), &size, hex.c_str(), '\0') != 1 ||
        size <= NonceSize + TagSize || !cryptStored(Direction::Open, *key, name, stored)) {
        return std::nullopt;
    }
    return std::string(stored.begin() + NonceSize + TagSize, stored.end());
}

}  // namespace

std::string getProtectedString(std::string_view key) {
    const std::string stored = engine::userDefaults().getString(key);
    if (stored.empty()) return {};
    const auto value = unseal(key, stored);
    if (!value) engine::log("The stored \"%s\" cannot be opened and is ignored", key);
    return value.value_or("");
}

void setProtectedString(std::string_view key, std::string_view value) {
    // When sealing fails, the entry is overwritten with an empty text, so an older value does not
    // stay behind.
    const auto stored = value.empty() ? std::string() : seal(key, value);
    if (!stored) engine::log("\"%s\" cannot be protected and is not stored", key);
    engine::userDefaults().setString(key, stored.value_or(""));
}

}  // namespace bxxl
