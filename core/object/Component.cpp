// Component basics: owner access and the enabled flag.
#include "core/object/Component.h"

#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/object/SceneObject.h"

namespace mx {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

// The engine is told only on a real change and after the flag is stored, so isLive() already gives
// the new answer.
void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->engine().notifyComponent(*this);
}

// A component of a template is never live, whatever its flag says.
bool Component::isLive() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInTree() && !owner_->isTemplate();
}

// Both members share ownership; with no owner, `object` stays null.
KeepAlive::KeepAlive(Component& c)
    : object(c.owner_ ? c.owner_->shared_from_this() : nullptr), component(c.shared_from_this()) {}

std::string Component::typeName() const { return info_ ? info_->name : std::string("?"); }

}  // namespace mx
