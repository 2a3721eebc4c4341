// Trigger recording and tracing.
#include "core/media/Animator.h"

#include <algorithm>

#include "core/Engine.h"

namespace mx {

void Animator::setTrigger(const std::string& name) {
    fired_.push_back(name);
    engine().trace().emit("trigger", {{"object", object().path()},
                                      {"id", object().id()},
                                      {"trigger", name},
                                      {"enabled", enabled()}});
}

int Animator::count(const std::string& name) const {
    return static_cast<int>(std::count(fired_.begin(), fired_.end(), name));
}

void Animator::describe(Describe<Animator>& d) { d.field("controller", &Animator::controller); }

}  // namespace mx
