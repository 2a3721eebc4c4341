// A tutorial hint switch: the explanation shows its active form while the player stands in the
// area, and goes back to its idle form 5 s after the player leaves.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Sits on an object with a sensor collider. Before the first frame the idle form
/// `explicacionDesactivado` is shown and the active form `explicacionActivado` hidden. A
/// collider tagged "Player" entering swaps them; one leaving starts `RestaurarTexto`, which 5 s
/// later shows the idle form again, even if the player has come back meanwhile (each exit runs
/// its own restore, on its own clock).
class interruptorTutorial final : public Behaviour {
public:
    static constexpr float kEsperaRestaurar = 5;

    Handle<SceneObject> explicacionDesactivado;
    Handle<SceneObject> explicacionActivado;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;
    void onAreaLeave(Collider& other) override;

    static void describe(Describe<interruptorTutorial>& d);

private:
    Sequence RestaurarTexto();
    void mostrar(bool activo);
};

}  // namespace mx
