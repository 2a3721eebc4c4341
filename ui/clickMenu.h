// The button that goes on from the start screen.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// PasarEscena loads the scene of build index 1.
class clickMenu final : public Behaviour {
public:
    void PasarEscena();
    static void describe(Describe<clickMenu>& d);
};

}  // namespace mx
