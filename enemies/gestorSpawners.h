// Alternates a first and a second wave of spawners or enemies on a fixed cycle.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// One cycle lasts P + 8 × S (P = `primeraEspera`, S = `segundaEspera`): the first wave is active
/// for P, then nothing for S, the second wave for S, nothing for 6 × S, and the first wave comes
/// back as the cycle starts again. The second wave is made inactive when the scene wakes, before
/// any first frame, so spawners in it never start ahead of their turn.
class gestorSpawners final : public Behaviour {
public:
    Handle<SceneObject> primeraHornada;
    Handle<SceneObject> segundaHornada;
    float primeraEspera = 0;
    float segundaEspera = 0;

    void onLoad() override;
    void onFirstFrame() override;

    static void describe(Describe<gestorSpawners>& d);

private:
    Sequence ActivarSegundaHornada();
};

}  // namespace mx
