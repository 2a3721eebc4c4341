// A zone that gives the magic button back when the player walks in.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// A collider tagged "Player" entering its trigger area makes `botonMagia` active; others, and
/// leaving, do nothing.
class RestaurarBotonMagia final : public Behaviour {
public:
    Handle<SceneObject> botonMagia;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<RestaurarBotonMagia>& d);
};

}  // namespace mx
