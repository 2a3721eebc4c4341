// A zone that shows an object while the player stands in it.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// A "Player" entering the trigger area makes `miItem` active; leaving it, inactive.
class script_ColliderItemGlobos final : public Behaviour {
public:
    Handle<SceneObject> miItem;

    void onAreaEnter(Collider& other) override;
    void onAreaLeave(Collider& other) override;

    static void describe(Describe<script_ColliderItemGlobos>& d);

private:
    void mostrar(const Collider& other, bool on);
};

}  // namespace mx
