// Trigger recording and tracing.
#include "core/media/Animator.h"

#include <algorithm>

#include "core/Engine.h"

namespace mx {

// Records and traces the trigger, then chooses the clip that pose() and playing() sample by the
// time since startedAt_; nothing here advances frame by frame.
void Animator::setTrigger(const std::string& name) {
    fired_.push_back(name);
    engine().trace().emit("trigger", {{"object", object().path()},
                                      {"id", object().id()},
                                      {"trigger", name},
                                      {"enabled", enabled()}});
    if (!enabled()) return;
    AnimationRef set = engine().assets().animation(controller);
    const AnimationClip* clip = set ? set->clip(name) : nullptr;
    if (!clip) return;  // a trigger without a clip leaves the one playing
    // Only a clip of strictly higher priority resists, and only for its length: one of priority 2
    // and length 0.5 started at 10 ignores a priority 1 trigger up to 10.5, and yields after that
    // even while it holds its last pose.
    if (clip_ && clip_->priority > clip->priority &&
        engine().now() - startedAt_ <= static_cast<double>(clip_->length))
        return;
    // clip_ points into the set, so both must change together.
    set_ = std::move(set);
    clip_ = clip;
    startedAt_ = engine().now();
}

AnimationPose Animator::pose() const {
    if (!clip_ || !enabled()) return {};
    const auto t = static_cast<float>(engine().clock().time - startedAt_);
    if (t > clip_->length && !clip_->hold) return {};
    return clip_->poseAt(t);
}

std::string Animator::playing() const {
    if (!clip_) return "";
    const auto t = static_cast<float>(engine().clock().time - startedAt_);
    return t <= clip_->length || clip_->hold ? clip_->trigger : "";
}

int Animator::count(const std::string& name) const {
    return static_cast<int>(std::count(fired_.begin(), fired_.end(), name));
}

void Animator::describe(Describe<Animator>& d) { d.field("controller", &Animator::controller); }

}  // namespace mx
