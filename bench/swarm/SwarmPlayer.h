// Swarm workload: the player that circles the origin and counts the viruses that reach it.
#pragma once

#include "bench/swarm/Swarm.h"
#include "core/object/Behaviour.h"

namespace mx {

class Body;
template <class T>
class Describe;

/// Every physics step sets its body's velocity so that it reaches its point of the orbit at the
/// end of the step. When a virus's hit area (a sensor on a child of an object with a
/// SwarmChaser) enters its collider, counts a hit and puts that virus at a random point of the
/// ring with zero velocity, turning included. Its orbit's time is its own count of steps (step
/// k ends at (k + 1) * 0.02 s, worked out in double precision).
class SwarmPlayer final : public Behaviour {
public:
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onAreaEnter(Collider& other) override;
    static void describe(Describe<SwarmPlayer>& d);

    swarm::ParkMiller ring;  ///< the generator, after the starting points were drawn
    long steps = 0;
    long hits = 0;

private:
    Body* body_ = nullptr;
};

}  // namespace mx
