#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/frame.h"
#include "protocol/wire.h"

namespace bxxl::practice {

// The fields of a message, in wire form. A vector, or a map's values, goes out behind an int32 count;
// a bool or an enum goes out as an int32. A body can itself be a field, for answers that are put together in steps.
class Body {
public:
    template <class... Fields>
    explicit Body(const Fields&... fields) {
        add(fields...);
    }

    template <class... Fields>
    Body& add(const Fields&... fields) {
        (append(fields), ...);
        return *this;
    }

    const std::string& bytes() const { return bytes_; }

private:
    void append(const Body& body) { bytes_ += body.bytes_; }

    template <class T>
    void append(const std::vector<T>& items) {
        append(static_cast<int32_t>(items.size()));
        for (const T& item : items) append(item);
    }

    template <class Key, class T>
    void append(const std::map<Key, T>& entries) {
        append(static_cast<int32_t>(entries.size()));
        for (const auto& entry : entries) append(entry.second);
    }

    template <class T>
    void append(const T& field) {
        COutputStream out;
        if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
            out << static_cast<int32_t>(field);
        } else {
            out << field;
        }
        bytes_ += asChars(out.bytes());
    }

    std::string bytes_;
};

}  // namespace bxxl::practice
