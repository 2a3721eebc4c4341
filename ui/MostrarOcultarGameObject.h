// Hides its object's text label at start.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before the first frame it disables the Text on its own object; the object stays active.
class MostrarOcultarGameObject final : public Behaviour {
public:
    void onFirstFrame() override;
    static void describe(Describe<MostrarOcultarGameObject>& /*d*/) {}
};

}  // namespace mx
