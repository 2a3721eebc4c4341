// The practice box and its respawns.
#include "enemies/ReaparicionPractica.h"

#include "core/Engine.h"

namespace mx {

// Compares the object's position with the practice box and, once outside, leaves a copy at the
// respawn point and destroys the original.
void ReaparicionPractica::buscar(Handle<SceneObject>& campo) {
    SceneObject* o = engine().find(nombre_);
    campo = o ? o->handle() : Handle<SceneObject>();
    instanciar = false;
}

void ReaparicionPractica::reaparecer() {
    instanciar = true;
    engine().copy(object(), misCoordenadas, Quat{1, 0, 0, 0});
    instanciar = false;
    engine().destroy(object());
}

void ReaparicionPractica::onFrame() {
    // Read once, so the second test still sees the position from before any respawn.
    const Vec3 p = transform().position();
    if (p.y < -25 || p.y > 28) reaparecer();
    if (p.x < -26 || p.x > 75) reaparecer();
}

}  // namespace mx
