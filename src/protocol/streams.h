#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bxxl {

using Bytes = std::vector<uint8_t>;

inline constexpr int maxStringBytes = 10240;
inline constexpr int maxContainerSize = 512;

// The integers that have a wire form. A bool or a size_t has none, so passing one by accident does not compile.
template <class T>
concept WireInteger = std::signed_integral<T> || std::same_as<T, char> || std::same_as<T, uint8_t> ||
                      std::same_as<T, uint16_t> || std::same_as<T, uint32_t>;

// A cursor over a payload that it does not own. Integers are big-endian, floats are decimal text.
// It never fails loudly: a number that is not all there leaves its target alone, a bad length reads as empty.
class CInputStream {
public:
    CInputStream() = default;
    explicit CInputStream(std::span<const uint8_t> payload) : rest_(payload) {}
    explicit CInputStream(std::string_view payload);

    int bytesLeft() const { return static_cast<int>(rest_.size()); }
    // Whether a number was not all there, or a length or count was out of bounds.
    bool isDamaged() const { return damaged_; }
    void markDamaged() { damaged_ = true; }
    std::span<const uint8_t> unread() const { return rest_; }

    bool ReadData(void* destination, int size);

    template <WireInteger T>
    CInputStream& operator>>(T& value) {
        if (const auto bits = readBigEndian(sizeof(T))) value = static_cast<T>(*bits);
        return *this;
    }
    CInputStream& operator>>(float& value);
    CInputStream& operator>>(std::string& text);

    template <class T>
    CInputStream& operator>>(std::unique_ptr<T>& owned) {
        owned = std::make_unique<T>();
        return *this >> *owned;
    }

    // Containers carry a 16-bit count and are added to; a count out of bounds empties them.
    template <class T>
    CInputStream& operator>>(std::vector<T>& items) {
        const auto count = readLength(maxContainerSize);
        if (!count) items.clear();
        for (int i = 0; i < count.value_or(0); ++i) *this >> items.emplace_back();
        return *this;
    }

    template <class Key, class Value>
    CInputStream& operator>>(std::map<Key, Value>& entries) {
        const auto count = readLength(maxContainerSize);
        if (!count) entries.clear();
        for (int i = 0; i < count.value_or(0); ++i) {
            Key key{};
            Value value{};
            *this >> key >> value;
            entries.insert_or_assign(std::move(key), std::move(value));
        }
        return *this;
    }

private:
    std::span<const uint8_t> take(size_t size);
    std::optional<uint64_t> readBigEndian(size_t size);
    // Nothing if the 16-bit length is missing, above the limit or above the bytes left.
    std::optional<int> readLength(int limit);

    std::span<const uint8_t> rest_;
    bool damaged_ = false;
};

// Writes one payload into storage of its own, so it never allocates.
// A number that does not fit is skipped whole; a string or container that is too large goes out empty.
class COutputStream {
public:
    static constexpr int capacity = 102400 - 6;  // the largest frame less its header

    COutputStream();

    int length() const { return length_; }
    int bytesFree() const { return capacity - length_; }
    std::span<const uint8_t> bytes() const { return {storage_.data(), static_cast<size_t>(length_)}; }

    bool WriteData(const void* source, int size);

    template <WireInteger T>
    COutputStream& operator<<(T value) {
        writeBigEndian(static_cast<uint64_t>(value), sizeof(T));
        return *this;
    }
    COutputStream& operator<<(std::same_as<float> auto value) { return writeFloat(value); }
    COutputStream& operator<<(std::string_view text);

    template <class T>
    COutputStream& operator<<(const std::unique_ptr<T>& owned) {
        return owned ? *this << *owned : *this << T{};
    }

    template <class T>
    COutputStream& operator<<(const std::vector<T>& items) {
        if (writeLength(items.size(), maxContainerSize)) {
            for (const T& item : items) *this << item;
        }
        return *this;
    }

    template <class Key, class Value>
    COutputStream& operator<<(const std::map<Key, Value>& entries) {
        if (writeLength(entries.size(), maxContainerSize)) {
            for (const auto& [key, value] : entries) *this << key << value;
        }
        return *this;
    }

private:
    void writeBigEndian(uint64_t bits, int size);
    COutputStream& writeFloat(float value);
    // Writes the 16-bit length, or 0 and returns false if it is above the limit or above the room after it.
    bool writeLength(size_t length, int limit);

    std::array<uint8_t, capacity> storage_;
    int length_ = 0;
};

}  // namespace bxxl
