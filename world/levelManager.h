// A button's switch to a scene named by the button.
#pragma once

#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// `CargaNivel(name)` loads the scene of that name (at the end of the frame). A name the
/// build list lacks is reported on standard error and the scene stays.
class levelManager final : public Behaviour {
public:
    void CargaNivel(std::string pNombreNivel);

    static void describe(Describe<levelManager>& d);
};

}  // namespace mx
