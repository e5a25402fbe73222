#pragma once

#include <cstdint>
#include <string_view>

namespace paint {

// The same on every machine and in every run, unlike std::hash.
uint64_t hashOf(std::string_view text);

// Repeatable chance: the standard distributions differ between libraries.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next();
    double between(double low, double high);
    int below(int limit) { return static_cast<int>(next() % limit); }
    bool chance(double probability) { return between(0, 1) < probability; }

private:
    uint64_t state_;
};

// Cloudy noise from about 0 to 1. Its largest features are some 32 units wide, and it repeats every 256.
double noise(double x, double y);

}  // namespace paint
