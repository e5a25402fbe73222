#include "protocol/streams.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace bxxl {

CInputStream::CInputStream(std::string_view payload)
    : rest_(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()) {}

bool CInputStream::ReadData(void* destination, int size) {
    if (size < 0 || size > bytesLeft()) return false;
    std::ranges::copy(take(size), static_cast<uint8_t*>(destination));
    return true;
}

// from_chars ignores the locale, which the Java host may have set to one with a decimal comma.
CInputStream& CInputStream::operator>>(float& value) {
    std::string text;
    *this >> text;
    float parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    value = std::isfinite(parsed) ? parsed : 0;
    return *this;
}

CInputStream& CInputStream::operator>>(std::string& text) {
    const auto bytes = take(readLength(maxStringBytes).value_or(0));
    text.assign(bytes.begin(), bytes.end());
    return *this;
}

std::span<const uint8_t> CInputStream::take(size_t size) {
    const auto taken = rest_.first(size);
    rest_ = rest_.subspan(size);
    return taken;
}

std::optional<uint64_t> CInputStream::readBigEndian(size_t size) {
    if (size > rest_.size()) {
        markDamaged();
        return std::nullopt;
    }
    uint64_t bits = 0;
    for (const uint8_t byte : take(size)) bits = bits << 8 | byte;
    return bits;
}

std::optional<int> CInputStream::readLength(int limit) {
    const auto length = readBigEndian(sizeof(uint16_t));
    if (!length || std::cmp_greater(*length, std::min(limit, bytesLeft()))) {
        markDamaged();
        return std::nullopt;
    }
    return static_cast<int>(*length);
}

// Defined here so that not even `COutputStream{}` pays for zeroing the storage.
COutputStream::COutputStream() = default;

bool COutputStream::WriteData(const void* source, int size) {
    if (size < 0 || size > bytesFree()) return false;
    std::copy_n(static_cast<const uint8_t*>(source), size, storage_.begin() + length_);
    length_ += size;
    return true;
}

COutputStream& COutputStream::operator<<(std::string_view text) {
    if (writeLength(text.size(), maxStringBytes)) WriteData(text.data(), static_cast<int>(text.size()));
    return *this;
}

void COutputStream::writeBigEndian(uint64_t bits, int size) {
    if (size > bytesFree()) return;
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) storage_[length_++] = static_cast<uint8_t>(bits >> shift);
}

COutputStream& COutputStream::writeFloat(float value) {
    fmt::memory_buffer text;  // on the stack for any float
    fmt::format_to(fmt::appender(text), "{:f}", value);
    return *this << std::string_view(text.data(), text.size());
}

bool COutputStream::writeLength(size_t length, int limit) {
    const int room = bytesFree() - static_cast<int>(sizeof(uint16_t));
    const bool fits = std::cmp_less_equal(length, std::min(limit, room));
    *this << static_cast<uint16_t>(fits ? length : 0);
    return fits;
}

}  // namespace bxxl
