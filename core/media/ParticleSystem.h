// The particle-system player: a burst of short-lived particles that a front end draws.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Math.h"
#include "core/object/Component.h"

namespace mx {

template <class T>
class Describe;

/// Emits bursts of `count` particles from its object's position, spread evenly around the
/// circle (the first one along the object's right axis) and flying straight out at `speed`
/// units per second for `lifetime` seconds of game time. With a `rate` it also streams that
/// many particles a second, each flying out in a direction of its own, from each play() until
/// stop(): falling confetti, drifting snow. Every particle may start anywhere in the `area`
/// box around the object's position, add `velocity` (give or take `jitter`) to its flight,
/// swing sideways by `sway` and turn at up to `spin` degrees a second, flipping over as it
/// turns (paper seen edge on); it takes one of `colors`. What varies from one particle to the
/// next is worked out from the particle's number, never from the game's random generator, so
/// a particle system changes nothing else in a run. The live particles are computed on demand
/// from the game clock: a front end reads particles() each frame. On the screen's canvas (an
/// object under a root on the UI layer) the units are canvas units, from the screen's centre.
class ParticleSystem final : public Component {
public:
    /// Particles per burst.
    int count = 12;
    /// Seconds each particle lives.
    float lifetime = 0.5f;
    /// Units per second.
    float speed = 2;
    /// Emits a burst when the object wakes (a copied effect bursts by itself).
    bool playOnLoad = false;
    /// Destroys the object once the particles of its first burst have died (`lifetime` seconds
    /// after that burst), as a one-off effect should.
    bool destroyWhenDone = false;
    /// Particles a second streamed from each play() until stop(); 0: bursts only. At most
    /// kMaxStreamed particles live at once (rate times lifetime).
    float rate = 0;
    /// Width and height (on the object's axes) of the box each particle starts in.
    Vec2 area{0, 0};
    /// Added to every particle's flight, units per second (a fall is a negative y); each one's
    /// differs by up to `jitter` either way on each axis.
    Vec2 velocity{0, 0};
    Vec2 jitter{0, 0};
    /// How far each particle swings from side to side as it flies, in units.
    float sway = 0;
    /// Degrees a second a particle turns at most (each its own, either way); 0: no turning.
    float spin = 0;
    /// The particles' colours, each particle one of them; empty: the object's sprite's colour.
    std::vector<Color> colors;
    /// Each particle's width and height in units; 0 0: its sprite's size.
    Vec2 size{0, 0};
    /// Whether particles fade out as they age (sparks); off: whole until they end (confetti
    /// that falls off the screen first).
    bool fade = true;

    static constexpr float kMaxStreamed = 5000;

    /// One particle as it is now.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;    ///< seconds since it was emitted
        float angle = 0;  ///< degrees turned, anticlockwise
        float flip = 1;   ///< share of its height seen as it flips over (1: flat on)
        int color = -1;   ///< index into `colors`, -1 for none
    };

    /// Emits one burst now. Particles of earlier bursts live on.
    void play();
    /// Ends every live particle, and the stream.
    void stop();
    /// Whether any particle is alive.
    [[nodiscard]] bool isAlive() const;
    /// The live particles, for drawing.
    [[nodiscard]] std::vector<Particle> particles() const;
    /// Bursts emitted so far.
    [[nodiscard]] int bursts() const { return bursts_; }

    static void describe(Describe<ParticleSystem>& d);

protected:
    void onActiveChanged(bool on) override;

private:
    struct Burst {
        double at;
        Vec3 origin;
        Vec3 right, up;
        int count;
        float lifetime, speed;
        std::uint64_t seed;
    };
    struct Stream {
        double from, until;  // until: infinity while it runs
        Vec3 origin;
        Vec3 right, up;
        float rate, lifetime;
        std::uint64_t seed;
    };
    [[nodiscard]] double now() const;
    // One particle, number `n` of those emitted from `origin`, `age` seconds old, flying out
    // along `out`.
    [[nodiscard]] Particle particle(std::uint64_t n, const Vec3& origin, const Vec3& right,
                                    const Vec3& up, const Vec3& out, float age) const;
    std::vector<Burst> live_;      // bursts that may still have live particles
    std::vector<Stream> streams_;  // the last may be running; a play() ends it and starts another
    int bursts_ = 0;
    bool woken_ = false;
    bool destroyAsked_ = false;
};

}  // namespace mx
