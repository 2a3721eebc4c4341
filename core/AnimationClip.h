// Animation clips as data: what a trigger of an Animator plays on the character's sprite for a
// while, as keyframes of tint, squash and stretch and fade, a blink, or a sequence of frames.
// The clips of one controller ("jugador", "bromwel", ...) come from the asset files; the draw
// list shows each sprite in its animator's current pose.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Math.h"

namespace mx {

/// How a sprite looks at one moment of a clip.
struct AnimationPose {
    Color tint{1, 1, 1, 1};  ///< multiplies the sprite's colour (alpha too)
    Vec2 scale{1, 1};        ///< squash and stretch, about the sprite's feet
    std::string frame;       ///< sprite shown instead of the renderer's; empty: its own
    bool operator==(const AnimationPose&) const = default;
};

struct AnimationClip {
    std::string trigger;  ///< the trigger that plays it
    float length = 0.3f;  ///< seconds of game time
    /// Keyframes (time in seconds, value), linear between them and held past the last.
    std::vector<std::pair<float, Color>> tint;
    std::vector<std::pair<float, Vec2>> scale;
    std::vector<std::pair<float, float>> alpha;
    float blink = 0;  ///< seconds shown, then as long hidden, over the whole length; 0: none
    std::vector<std::string> frames;  ///< sprite names in turn, `fps` a second
    float fps = 10;
    bool hold = false;  ///< the last pose stays after the end (a death), until another clip
    /// A clip does not cut short one of a higher priority (a shot's kick leaves a hit's flash).
    int priority = 0;

    /// The pose `t` seconds after the clip started (t past the length: its last pose).
    [[nodiscard]] AnimationPose poseAt(float t) const;
};

/// The clips of one animator controller, by trigger.
struct AnimationSet {
    std::string name;
    std::vector<AnimationClip> clips;
    [[nodiscard]] const AnimationClip* clip(const std::string& trigger) const;
};
using AnimationRef = std::shared_ptr<const AnimationSet>;

}  // namespace mx
