// The shooting virus: the shooting boss's sight and shots on a virus, with narrower limits.
#pragma once

#include "core/media/Animator.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On a virus with a muzzle child "disparador". Each frame: the line-of-sight check (armed by a
/// player seen within 25 units and 10 to 60 degrees off straight down, kept through walls), a
/// shot when armed and more than `ratioDisparo` seconds after the last ("ataque" at once, the
/// shot 0.7 s later from the muzzle turned at the player, no sound), the facing rule with a
/// 4-unit dead zone, and `velocidadMovimiento` 0 while armed, else 4. The virus's own behaviour
/// takes its hits and deaths.
class bromwelDisparo final : public Behaviour {
public:
    Handle<Transform> disparador;
    TemplateRef prefabDisparo;
    float ratioDisparo = 5;
    float tUltimoDisparo = 0;
    float velocidadMovimiento = 1;
    Handle<Animator> miAnimador;
    Handle<SceneObject> jugador;
    bool puedoDisparar = false;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<bromwelDisparo>& d);

private:
    void ComprobacionRayo();
    Sequence Disparar();
};

}  // namespace mx
