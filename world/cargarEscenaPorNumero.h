// A button's switch to build index 2.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// `Cargar()` loads the scene at build index 2 (at the end of the frame).
class cargarEscenaPorNumero final : public Behaviour {
public:
    void Cargar();

    static void describe(Describe<cargarEscenaPorNumero>& d);
};

}  // namespace mx
