// Clears every mutated virus of the scene when anything enters its trigger area.
#pragma once

#include <vector>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Any collider entering finds every active object tagged "enemigoDos", wherever it is, keeps them
/// in `enemigoDos` and destroys each of them 0.5 s later.
class destructorEnemigoDos final : public Behaviour {
public:
    std::vector<Handle<SceneObject>> enemigoDos;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<destructorEnemigoDos>& d);
};

}  // namespace mx
