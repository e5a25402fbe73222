#pragma once

#include <boost/pfr/core.hpp>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/field_types.h"
#include "protocol/message_id.h"
#include "protocol/streams.h"

namespace bxxl {

// A plain struct. Its wire form is its fields in declaration order, so the order of a record's fields is protocol.
template <class T>
concept Record = std::is_class_v<T> && std::is_aggregate_v<T>;

template <Record T>
CInputStream& operator>>(CInputStream& in, T& record) {
    boost::pfr::for_each_field(record, [&in](auto& field) { in >> field; });
    return in;
}

template <Record T>
COutputStream& operator<<(COutputStream& out, const T& record) {
    boost::pfr::for_each_field(record, [&out](const auto& field) { out << field; });
    return out;
}

// The next number, string or record; whatever is missing reads as 0 or empty.
template <class T>
T read(CInputStream& in) {
    T value{};
    in >> value;
    return value;
}

// The int32 count in front of a response's list. One that is negative or above the bytes left reads as 0.
inline int readCount(CInputStream& in) {
    const auto count = read<int32_t>(in);
    if (count >= 0 && count <= in.bytesLeft()) return count;
    in.markDamaged();
    return 0;
}

// Every record the count promises is kept: whatever of it is missing reads as 0 or empty, like any short read.
template <class T>
std::vector<T> readList(CInputStream& in) {
    std::vector<T> items(readCount(in));
    for (T& item : items) in >> item;
    return items;
}

// Writes any sized range as a response's list.
template <class Items>
COutputStream& writeList(COutputStream& out, const Items& items) {
    out << static_cast<int32_t>(std::size(items));
    for (const auto& item : items) out << item;
    return out;
}

template <class T>
CInputStream& operator>>(CInputStream& in, CountedList<T>& items) {
    for (int left = readCount(in); left > 0; --left) in >> items.emplace_back();
    return in;
}

template <class T>
COutputStream& operator<<(COutputStream& out, const CountedList<T>& items) {
    return writeList(out, items);
}

template <class T>
CInputStream& operator>>(CInputStream& in, ClientOnly<T>&) {
    return in;
}

template <class T>
COutputStream& operator<<(COutputStream& out, const ClientOnly<T>&) {
    return out;
}

// The list as a map by one of its elements' fields. Of two elements with one key the first stays.
template <class Key, class T>
std::map<Key, T> keyedBy(Key T::*field, std::type_identity_t<std::vector<T>> items) {
    std::map<Key, T> byKey;
    for (T& item : items) {
        Key key = item.*field;
        byKey.try_emplace(std::move(key), std::move(item));
    }
    return byKey;
}

// The wire form of the values, one after the other.
template <class... Values>
Bytes toBytes(const Values&... values) {
    COutputStream out;
    static_cast<void>((out << ... << values));
    return {out.bytes().begin(), out.bytes().end()};
}

// A response as one record, with its text always present and its lists in the 16-bit form.
// The servers leave the text out on success and count in int32, so handlers read field by field instead.
template <class Payload>
struct WholeResponse {
    MessageId id = noMessageId;
    int8_t result = 0;
    std::string text;
    Payload payload{};
};

}  // namespace bxxl
