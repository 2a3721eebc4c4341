// The swarm workload shared by its two programs (on the engine and on raw Box2D): constants, the
// Park-Miller generator of the ring points, the player's orbit, the chase and the output line.
// Both programs do the very same arithmetic through these functions (in double precision, as
// the workload says, rounded to float where Box2D takes the value), so that with the same steps
// they end with the same hits and checksum.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace swarm {

constexpr double kFrame = 1.0 / 60;  // simulated seconds per frame
constexpr double kStep = 0.02;       // fixed physics step
constexpr float kStepF = 0.02f;      // the same as Box2D is given it
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kFrames = 3600;
constexpr double kRing = 40;        // viruses start and reappear on this circle
constexpr double kOrbit = 20;       // radius of the player's circle
constexpr double kPlayerSpeed = 5;  // units per second along it
constexpr double kVirusSpeed = 3;
constexpr float kBodyRadius = 0.5f;
constexpr float kHitRadius = 0.7f;

struct Point {
    float x = 0, y = 0;
};

/// Park and Miller's minimal standard generator: s = 48271 s mod (2^31 - 1).
struct ParkMiller {
    std::uint64_t s = 12345;
    double next() {
        s = s * 48271u % 2147483647u;
        return static_cast<double>(s) / 2147483647.0;
    }
};

/// A random point of the ring: angle 2 pi u.
inline Point ringPoint(ParkMiller& r) {
    const double a = 2 * 3.14159265358979323846 * r.next();
    return {static_cast<float>(kRing * std::cos(a)), static_cast<float>(kRing * std::sin(a))};
}

/// The player's velocity for physics step k (0 first): the one that puts it, from `now`, on its
/// circle at the step's end, t = (k + 1) * 0.02.
inline Point orbitVelocity(long k, Point now) {
    const double t = static_cast<double>(k + 1) * kStep;
    const double a = t * (kPlayerSpeed / kOrbit);
    const double x = kOrbit * std::cos(a), y = kOrbit * std::sin(a);
    return {static_cast<float>((x - now.x) / kStep), static_cast<float>((y - now.y) / kStep)};
}

/// A virus's velocity towards the player: kVirusSpeed, or zero when exactly on it.
inline Point chase(Point self, Point target) {
    const double dx = static_cast<double>(target.x) - self.x;
    const double dy = static_cast<double>(target.y) - self.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return {0, 0};
    return {static_cast<float>(kVirusSpeed * dx / len), static_cast<float>(kVirusSpeed * dy / len)};
}

/// Command line: N [--layers] [--frames F]. Returns false (after a usage line) on bad input.
struct Options {
    int n = 0;
    int frames = kFrames;
    bool layers = false;
};
inline bool parseOptions(int argc, char** argv, Options& o, bool layersAllowed) {
    bool haveN = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (layersAllowed && std::strcmp(a, "--layers") == 0) {
            o.layers = true;
        } else if (std::strcmp(a, "--frames") == 0 && i + 1 < argc) {
            o.frames = std::atoi(argv[++i]);
            if (o.frames <= 0) return false;
        } else if (!haveN && a[0] >= '0' && a[0] <= '9') {
            o.n = std::atoi(a);
            haveN = true;
        } else {
            return false;
        }
    }
    return haveN && o.n > 0;
}

inline void printResult(const std::string& impl, const Options& o, long steps, long hits,
                        double checksum) {
    std::printf("impl=%s N=%d frames=%d steps=%ld hits=%ld checksum=%.3f\n", impl.c_str(), o.n,
                o.frames, steps, hits, checksum);
}

}  // namespace swarm
