// Keyframe sampling of the animation clips.
#include "core/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace mx {

namespace {

Color mix(const Color& a, const Color& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}
Vec2 mix(const Vec2& a, const Vec2& b, float f) { return a + (b - a) * f; }
float mix(float a, float b, float f) { return a + (b - a) * f; }

// An empty track gives `rest`, so a clip needs keys only for what it changes. The scan stops at
// the first key later than t, so keys must be stored in rising time order. With keys (0, 1) and
// (0.2, 0), t = 0.05 gives f = 0.25 and the value 0.75. Of two keys at the same time the later one
// wins from that moment on, which makes a jump.
template <class T>
T sample(const std::vector<std::pair<float, T>>& keys, float t, T rest) {
    if (keys.empty()) return rest;
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].first) {
            const float span = keys[i].first - keys[i - 1].first;
            const float f = span > 0 ? (t - keys[i - 1].first) / span : 1;
            return mix(keys[i - 1].second, keys[i].second, f);
        }
    return keys.back().second;
}

}  // namespace

AnimationPose AnimationClip::poseAt(float t) const {
    t = std::clamp(t, 0.0f, length);
    AnimationPose p;
    p.tint = sample(tint, t, Color{1, 1, 1, 1});
    // The fade multiplies the tint's own alpha instead of replacing it: 0.5 on both tracks shows
    // 0.25.
    p.tint.a *= sample(alpha, t, 1.0f);
    p.scale = sample(scale, t, Vec2{1, 1});
    // A blink ends shown: the clip's last moment is the character back as it was.
    if (blink > 0 && t < length && static_cast<long long>(std::floor(t / blink)) % 2 == 1)
        p.tint.a = 0;
    if (!frames.empty()) {
        // At 10 fps, t = 0.25 picks frame 2. The cap at n - 1 holds the last picture when the clip
        // outlasts its frames.
        const auto n = static_cast<long long>(frames.size());
        p.frame = frames[static_cast<std::size_t>(
            std::min(n - 1, static_cast<long long>(std::floor(t * fps))))];
    }
    return p;
}

// The first clip with the trigger wins. The pointer goes into `clips`, so it holds only while that
// vector is unchanged.
const AnimationClip* AnimationSet::clip(const std::string& trigger) const {
    for (const AnimationClip& c : clips)
        if (c.trigger == trigger) return &c;
    return nullptr;
}

}  // namespace mx
