/*
 * Decodes and encodes payload values by moving one position forward through the bytes: the reader
 * narrows its view in take, the writer advances length_. Strings, and floats sent as text, go
 * through readLength and writeLength. A failed read or write does not stop the stream, so later
 * calls carry on from wherever it stands.
 */
#include "protocol/streams.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>

namespace bxxl {

CInputStream::CInputStream(std::string_view payload)
    : rest_(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()) {}

bool CInputStream::ReadData(void* destination, int size) {
    // take checks nothing itself, and a size beyond the view would be undefined behaviour there.
    if (size < 0 || size > bytesLeft()) return false;
    std::ranges::copy(take(size), static_cast<uint8_t*>(destination));
    return true;
}

// Read as the C library reads a decimal number, but in the "C" locale: the Java host may have set one with a
// decimal comma. Too large a value reads as an infinity.
CInputStream& CInputStream::operator>>(float& value) {
    static const locale_t plain = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    std::string text;
    *this >> text;
    const double parsed = strtod_l(text.c_str(), nullptr, plain);
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Casting a double outside float's range is undefined, so 1e39 becomes infinity and -1e39
    // negative infinity. NaN needs its own test because it fails the <= comparison.
    const bool fits = std::isnan(parsed) || std::abs(parsed) <= std::numeric_limits<float>::max();
    value = fits ? static_cast<float>(parsed) : std::signbit(parsed) ? -infinity : infinity;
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
    // The first byte ends up highest: 01 02 gives 0x0102, or 258.
    for (const uint8_t byte : take(size)) bits = bits << 8 | byte;
    return bits;
}

std::optional<int> CInputStream::readLength(int limit) {
    const auto length = readBigEndian(sizeof(uint16_t));
    // bytesLeft() is taken after the two length bytes are consumed: a length of 5 with 3 bytes
    // behind it is refused, and the next read starts at those 3.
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
    // Six decimals are written: 0.5 goes out as length 8 and "0.500000".
    fmt::memory_buffer text;  // on the stack for any float
    fmt::format_to(fmt::appender(text), "{:f}", value);
    return *this << std::string_view(text.data(), text.size());
}

bool COutputStream::writeLength(size_t length, int limit) {
    // With one byte free, room is -1; cmp_less_equal respects the sign, so even length 0 does not
    // fit, and the zero length is then skipped too.
    const int room = bytesFree() - static_cast<int>(sizeof(uint16_t));
    const bool fits = std::cmp_less_equal(length, std::min(limit, room));
    *this << static_cast<uint16_t>(fits ? length : 0);
    return fits;
}

}  // namespace bxxl
