// Helpers shared by the zone behaviours.
#pragma once

#include <vector>

#include "core/object/SceneObject.h"

namespace mx {

/// Sets the object's active flag when the reference is set (an unset group is skipped).
inline void activarSi(const Handle<SceneObject>& grupo, bool on) {
    if (SceneObject* o = grupo.get()) o->setActive(on);
}

/// Finds every active object tagged `tag`, keeps them in `lista` and destroys each 0.5 s later.
void limpiarPorTag(Engine& engine, const char* tag, std::vector<Handle<SceneObject>>& lista);

}  // namespace mx
