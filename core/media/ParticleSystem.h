// The particle-system player: a burst of short-lived particles that a front end draws.
#pragma once

#include <vector>

#include "core/Math.h"
#include "core/object/Component.h"

namespace mx {

template <class T>
class Describe;

/// Emits bursts of `count` particles from its object's position, spread evenly around the
/// circle (the first one along the object's right axis) and flying straight out at `speed`
/// units per second for `lifetime` seconds of game time. Particles never touch anything and
/// draw no random numbers, so a burst changes nothing else in a run. The live particles are
/// computed on demand from the game clock: a front end reads particles() each frame.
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

    /// One particle as it is now.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;  ///< seconds since it was emitted
    };

    /// Emits one burst now. Particles of earlier bursts live on.
    void play();
    /// Ends every live particle.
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
    };
    [[nodiscard]] double now() const;
    std::vector<Burst> live_;  // bursts that may still have live particles
    int bursts_ = 0;
    bool woken_ = false;
    bool destroyAsked_ = false;
};

}  // namespace mx
