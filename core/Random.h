// The one seedable random generator of a run (PCG32), so a seed repeats a run exactly on
// every platform (no standard-library distributions, whose results differ between libraries).
#pragma once

#include <cstdint>

namespace mx {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);
    /// Uniform 32 random bits.
    std::uint32_t next();
    /// Integer in [a, b); a when b <= a.
    int range(int a, int b);
    /// Float in [a, b] (either order).
    float range(float a, float b);
    /// Float in [0, 1].
    float value();

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace mx
