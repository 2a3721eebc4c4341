// An item platform: standing on it while its item is there pays 250 points and switches the
// enemy destroyers on for a moment; the item comes back later.
#pragma once

#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/CapsuleCollider.h"
#include "core/protocols/Brisko.h"

namespace mx {

/// Needs a sensor collider of its own (the platform's trigger area); `imagenItem`,
/// `destructorEnemigo` and `destructorEnemigoDos` each carry a CapsuleCollider. Before its first
/// frame it shows the item, sets `itemActivo`, hides both destroyers and fetches the three
/// capsules. In each physics step in which a "Player" stays in its area: with the item there it
/// pays 250 points, clears `itemActivo`, starts EsconderItem (0.025 s later: item hidden and its
/// collider off, destroyers shown with colliders on) and EsconderDestructoresEnemigos (3 s
/// later: destroyers hidden, colliders off), and schedules RestaurarItem after
/// `tiempoReactivar` s; without it, it hides the item and both destroyers. So it pays once per
/// cycle, however long the player stands there.
class plataforma final : public Behaviour {
public:
    Handle<SceneObject> imagenItem;
    Handle<SceneObject> destructorEnemigo;
    Handle<SceneObject> destructorEnemigoDos;
    bool itemActivo = false;
    float tiempoReactivar = 0;
    Handle<CapsuleCollider> miCollider;
    Handle<CapsuleCollider> miColliderUno;
    Handle<CapsuleCollider> miColliderDos;
    std::shared_ptr<Brisko> DatosJugador;

    void onFirstFrame() override;
    void onAreaStay(Collider& other) override;

    static void describe(Describe<plataforma>& d);

private:
    Sequence EsconderItem();
    Sequence EsconderDestructoresEnemigos();
    void RestaurarItem();
};

}  // namespace mx
