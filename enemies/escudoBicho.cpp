// The virus send-back zone.
#include "enemies/escudoBicho.h"

#include "core/physics/Collider.h"

namespace mx {

void escudoBicho::onAreaEnter(Collider& other) {
    const std::string& tag = other.object().tag();
    // Any other tag, the player's included, is ignored. A virus is moved rather than destroyed, so
    // it stays in play.
    if (tag == "enemigo" || tag == "enemigoDos")
        other.object().transform().setPosition({-27, 20, 0});
}

void escudoBicho::describe(Describe<escudoBicho>&) {}

}  // namespace mx
