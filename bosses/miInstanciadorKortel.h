// The stick boss's creation zone: one more boss each time the player enters it.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On a sensor zone. Every entry of a "Player" creates a copy of `prefabKortel` at
/// `misCoordenadas` with no rotation.
class miInstanciadorKortel final : public Behaviour {
public:
    TemplateRef prefabKortel;
    Vec3 misCoordenadas{0, 0, 0};

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<miInstanciadorKortel>& d);
};

}  // namespace mx
