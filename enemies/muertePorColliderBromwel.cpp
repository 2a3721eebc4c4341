// Removal of a recycled practice virus.
#include "enemies/muertePorColliderBromwel.h"

#include "core/Engine.h"
#include "core/physics/Collider.h"

namespace mx {

void muertePorColliderBromwel::onAreaEnter(Collider& other) {
    if (other.object().tag() == "gestionBromwel") engine().destroy(object(), 0.05f);
}

void muertePorColliderBromwel::describe(Describe<muertePorColliderBromwel>&) {}

}  // namespace mx
