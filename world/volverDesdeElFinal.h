// The final scene's button back to a scene named by the button.
#pragma once

#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// `Retroceder(name)` loads the scene of that name (at the end of the frame); an unknown
/// name is reported on standard error and the scene stays.
class volverDesdeElFinal final : public Behaviour {
public:
    void Retroceder(std::string pNombreNivel);

    static void describe(Describe<volverDesdeElFinal>& d);
};

}  // namespace mx
