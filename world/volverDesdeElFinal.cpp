// Switch back from the final scene by name.
#include "world/volverDesdeElFinal.h"

#include "core/Engine.h"

namespace mx {

void volverDesdeElFinal::Retroceder(std::string pNombreNivel) { engine().loadScene(pNombreNivel); }

void volverDesdeElFinal::describe(Describe<volverDesdeElFinal>& d) {
    d.op("Retroceder", &volverDesdeElFinal::Retroceder);
}

}  // namespace mx
