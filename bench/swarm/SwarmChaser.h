// Swarm workload: a virus that heads for the player every frame.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Handle.h"

namespace mx {

class Body;
template <class T>
class Describe;

/// Sets its body's velocity towards the object tagged "Player" at the swarm's virus speed every
/// frame (zero when exactly on it).
class SwarmChaser final : public Behaviour {
public:
    void onFirstFrame() override;
    void onFrame() override;
    static void describe(Describe<SwarmChaser>& d);

private:
    Handle<SceneObject> player_;
    Body* body_ = nullptr;
};

}  // namespace mx
