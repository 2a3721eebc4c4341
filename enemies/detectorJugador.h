// Shows the explanation panels of items while the player stands in its trigger area.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// The player (tag "Player") entering shows the panels whose flags are set; leaving hides all
/// four when any flag is set. Other colliders change nothing.
class detectorJugador final : public Behaviour {
public:
    bool itemUno = false;
    bool itemDos = false;
    bool itemTres = false;
    bool itemCuatro = false;
    Handle<SceneObject> explicacionItemBoom;
    Handle<SceneObject> explicacionItemReloj;
    Handle<SceneObject> explicacionItemSillaLoca;
    Handle<SceneObject> explicacionItemEscudoMagnetico;

    void onAreaEnter(Collider& other) override;
    void onAreaLeave(Collider& other) override;

    static void describe(Describe<detectorJugador>& d);
};

}  // namespace mx
