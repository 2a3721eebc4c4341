// A holder of the virus's animator; the generic enemy's death removes it.
#pragma once

#include "core/media/Animator.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Takes its object's animator into `miAnimador` before the first frame; nothing else.
class bromwelScript final : public Behaviour {
public:
    Handle<Animator> miAnimador;

    void onFirstFrame() override { miAnimador = handleOf(get<Animator>()); }

    static void describe(Describe<bromwelScript>& d) {
        d.field("miAnimador", &bromwelScript::miAnimador);
    }
};

}  // namespace mx
