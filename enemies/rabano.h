// The player's radish shot: flies straight, passes through the player, bursts on anything else
// and hurts the enemy it struck according to that enemy's tag.
#pragma once

#include "enemies/Proyectil.h"

namespace mx {

/// The struck collider's tag decides, through the damage protocol: "enemigo" (the normal
/// virus: its capsule collider off, `damage`, knock-back), "enemigoDos" (the mutated virus:
/// `damageDos`, knock-back), "enemigoTres" (the shooting boss: `damage`, knock-back),
/// "trinchera" (the trench: `damage`). The knock-back is an impulse of the radish's right axis
/// × `fuerzaEmpuje` on the struck object's rigid body. An object without the behaviour its tag
/// names (a stick boss tagged "enemigoDos", a boss not built yet) takes nothing, and is neither
/// pushed nor changed; the burst has happened all the same.
class rabano final : public Proyectil {
public:
    /// Damage to mutated viruses.
    int damageDos = 25;

    rabano() : Proyectil(Forma::Circulo) {
        velocidad = 10;
        damage = 50;
    }

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<rabano>& d);
};

}  // namespace mx
