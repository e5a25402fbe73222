#pragma once

#include <utility>
#include <vector>

namespace bxxl {

// A list inside a record that travels with the int32 count of the responses; a plain vector has a 16-bit count.
template <class T>
class CountedList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    CountedList(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

// A field of a record that the client keeps for itself. It is neither read nor written.
template <class T>
struct ClientOnly {
    T value{};
};

}  // namespace bxxl
