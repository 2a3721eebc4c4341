// Helpers shared by the zone behaviours.
#include "enemies/Zonas.h"

#include "core/Engine.h"

namespace mx {

void limpiarPorTag(Engine& engine, const char* tag, std::vector<Handle<SceneObject>>& lista) {
    lista.clear();
    for (SceneObject* o : engine.findAllTagged(tag)) {
        lista.push_back(o->handle());
        engine.destroy(*o, 0.5f);
    }
}

}  // namespace mx
