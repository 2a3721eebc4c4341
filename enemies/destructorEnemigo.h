// Clears every normal virus of the scene when anything enters its trigger area.
#pragma once

#include <vector>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Any collider entering finds every active object tagged "enemigo", wherever it is, keeps them in
/// `enemigo` and destroys each of them 0.5 s later.
class destructorEnemigo final : public Behaviour {
public:
    std::vector<Handle<SceneObject>> enemigo;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<destructorEnemigo>& d);
};

}  // namespace mx
