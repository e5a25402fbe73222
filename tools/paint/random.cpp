/*
 * Supplies repeatable randomness: a text hash, a seeded generator and a noise field that is built
 * once at program start. The field adds up six layers of random lattice values, each finer and
 * weaker than the last, and noise blends between its entries. It comes from a fixed seed, so
 * changing the order or number of draws changes the noise.
 */
#include "tools/paint/random.h"

#include <cmath>
#include <vector>

#include "tools/paint/geometry.h"

namespace paint {
namespace {

constexpr int period = 256;

double blend(double a, double b, double t) {
    return a + (b - a) * t;
}

void addOctave(std::vector<float>& field, int cell, double weight, Random& random) {
    const int cells = period / cell;
    std::vector<double> corners(cells * cells);
    for (double& corner : corners) corner = random.between(-weight, weight);
    // Wraps around at the far edges, so the field tiles: with cells of 32, column 8 is column 0
    // again.
    const auto corner = [&](int x, int y) { return corners[y % cells * cells + x % cells]; };
    for (int y = 0; y < period; ++y) {
        for (int x = 0; x < period; ++x) {
            const int column = x / cell;
            const int row = y / cell;
            const double across = smoothStep(0, cell, x % cell);
            field[y * period + x] += blend(blend(corner(column, row), corner(column + 1, row), across),
                                           blend(corner(column, row + 1), corner(column + 1, row + 1), across),
                                           smoothStep(0, cell, y % cell));
        }
    }
}

const std::vector<float> noiseField = [] {
    std::vector<float> field(period * period, 0.5F);
    Random random(1);
    // The six weights add up to about 0.69, so values stay between about -0.19 and 1.19.
    double weight = 0.3;
    for (int cell = 32; cell >= 1; cell /= 2, weight *= 0.58) addOctave(field, cell, weight, random);
    return field;
}();

}  // namespace

uint64_t hashOf(std::string_view text) {  // FNV-1a
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

uint64_t Random::next() {  // SplitMix64
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

double Random::between(double low, double high) {
    // The upper 53 bits are as many as a double holds exactly, which gives a fraction from 0 to
    // just below 1.
    return blend(low, high, static_cast<double>(next() >> 11) * 0x1p-53);
}

double noise(double x, double y) {
    // A multiple of the period, so the shift leaves the result alone: -0.25 becomes 1048575.75,
    // which lies three quarters of the way from column 255 to column 0.
    constexpr double intoPositives = period * 4096.0;  // so that truncation rounds down
    x += intoPositives;
    y += intoPositives;
    const auto column = static_cast<int64_t>(x);
    const auto row = static_cast<int64_t>(y);
    const auto at = [](int64_t i, int64_t j) { return noiseField[(j & (period - 1)) * period + (i & (period - 1))]; };
    return blend(blend(at(column, row), at(column + 1, row), x - column),
                 blend(at(column, row + 1), at(column + 1, row + 1), x - column), y - row);
}

}  // namespace paint
