// Switch to a scene by name.
#include "world/levelManager.h"

#include "core/Engine.h"

namespace mx {

void levelManager::CargaNivel(std::string pNombreNivel) { engine().loadScene(pNombreNivel); }

void levelManager::describe(Describe<levelManager>& d) {
    d.op("CargaNivel", &levelManager::CargaNivel);
}

}  // namespace mx
