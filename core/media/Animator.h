// Animator component: fires named triggers, each of which plays the clip its controller gives
// for it (asset data, see AnimationClip.h) on the object's sprites.
#pragma once

#include <string>
#include <vector>

#include "core/AnimationClip.h"
#include "core/object/Component.h"

namespace mx {

template <class T>
class Describe;

class Animator final : public Component {
public:
    /// Fires a trigger (traced, and kept in fired() for tests). Fired while disabled too:
    /// a disabled animator simply does not play it.
    void setTrigger(const std::string& name);
    /// Every trigger fired so far, in order.
    [[nodiscard]] const std::vector<std::string>& fired() const { return fired_; }
    [[nodiscard]] int count(const std::string& name) const;
    /// Name of the controller asset whose clips the triggers play, scene data.
    std::string controller;
    /// How the object's sprites look now: the pose of the clip the last trigger with a clip
    /// started, in game time (a pause holds it); at rest once the clip is over, unless it
    /// holds its last pose. A disabled animator plays nothing.
    [[nodiscard]] AnimationPose pose() const;
    /// The clip playing, or holding its last pose; empty when none.
    [[nodiscard]] std::string playing() const;

    static void describe(Describe<Animator>& d);

private:
    std::vector<std::string> fired_;
    AnimationRef set_;  // keeps the clip below alive
    const AnimationClip* clip_ = nullptr;
    double startedAt_ = 0;
};

}  // namespace mx
