// A button's way back to the menu scene "01menu".
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// `Cargar()` loads "01menu" (at the end of the frame).
class volverAlMenu final : public Behaviour {
public:
    static constexpr const char* kMenu = "01menu";

    void Cargar();

    static void describe(Describe<volverAlMenu>& d);
};

}  // namespace mx
