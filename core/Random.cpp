// PCG32 (O'Neill) with unbiased bounded integers.
#include "core/Random.h"

#include <algorithm>

namespace mx {

void Random::setSeed(std::uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    const std::uint32_t threshold = (0u - span) % span;  // reject the biased low values
    std::uint32_t r;
    do r = next();
    while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(a) + r % span);
}

float Random::value() { return static_cast<float>(next() >> 8) / static_cast<float>(0xffffff); }

float Random::range(float a, float b) {
    // In double, so that a span wider than the float range does not overflow; the clamp keeps
    // rounding from stepping past either end.
    const double lo = std::min(a, b), hi = std::max(a, b);
    const double v = static_cast<double>(a) + (static_cast<double>(b) - a) * value();
    return static_cast<float>(std::clamp(v, lo, hi));
}

}  // namespace mx
