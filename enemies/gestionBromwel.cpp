// The practice recycling zone.
#include "enemies/gestionBromwel.h"

#include "core/Engine.h"
#include "core/physics/Collider.h"

namespace mx {

void gestionBromwel::onAreaEnter(Collider& other) {
    if (other.object().tag() != "enemigo") return;
    // The virus that walked in is not removed here; its own muertePorColliderBromwel does that.
    // When the handle yields no object, no copy is made.
    if (const SceneObject* modelo = bromwelPractice.get())
        engine().copy(*modelo, Vec3{0, 0, 0}, Quat{1, 0, 0, 0});
}

void gestionBromwel::describe(Describe<gestionBromwel>& d) {
    d.field("bromwelPractice", &gestionBromwel::bromwelPractice);
}

}  // namespace mx
