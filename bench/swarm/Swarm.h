// The swarm workload shared by its two programs (on the engine and on raw Box2D): constants, the
// Park-Miller generator of the ring points, the player's orbit, the chase and the output line.
// Both programs do the very same float arithmetic through these functions, so that with the same
// steps they end with the same hits and checksum.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace swarm {

constexpr float kFrame = 1.0f / 60;  // real seconds per frame
constexpr float kStep = 0.02f;       // fixed physics step
constexpr int kFrames = 3600;
constexpr int kMaxStepsPerFrame = 5;
constexpr float kRing = 40;        // viruses start and reappear on this circle
constexpr float kOrbit = 20;       // radius of the player's circle
constexpr float kPlayerSpeed = 5;  // units per second along it
constexpr float kVirusSpeed = 3;
constexpr float kBodyRadius = 0.5f;
constexpr float kHitRadius = 0.7f;
constexpr float kAngularDamping = 0.05f;  // the engine's default for a Body
constexpr float kFriction = 0.4f;         // the engine's default for a collider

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

/// Where the player is on its circle at game time t.
inline Point orbitPoint(float t) {
    const float a = t * (kPlayerSpeed / kOrbit);
    return {kOrbit * std::cos(a), kOrbit * std::sin(a)};
}

/// The velocity that takes a body from `now` to `target` in one step of `dt`.
inline Point stepVelocity(Point target, Point now, float dt) {
    return {(target.x - now.x) / dt, (target.y - now.y) / dt};
}

/// A virus's velocity towards the player: kVirusSpeed, or zero when exactly on it.
inline Point chase(Point self, Point target) {
    const float dx = target.x - self.x, dy = target.y - self.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return {0, 0};
    return {dx / len * kVirusSpeed, dy / len * kVirusSpeed};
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
