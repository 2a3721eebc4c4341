// The boom of an item platform: a quick screen flash, a sound and a billboard sign.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// A "Player" entering its trigger area asks the scene's second fade for its flash
/// (fundidoDos::instanciaDos, none: no flash), plays `sonidoDestructorEnemigos` on the player,
/// shows `fustinoFlipaBoom` and hides it again `tiempoEsconderFustino` s later (named timer
/// EsconderFustino). It plays on every entry, whether or not the platform's item is there.
class gestorPlataformaBoom final : public Behaviour {
public:
    ClipRef sonidoDestructorEnemigos;
    Handle<SceneObject> fustinoFlipaBoom;
    float tiempoEsconderFustino = 0;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<gestorPlataformaBoom>& d);

private:
    void EsconderFustino();
};

}  // namespace mx
