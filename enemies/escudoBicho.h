// Sends viruses that enter its trigger area back to a fixed point of the scene.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// A collider tagged "enemigo" or "enemigoDos" entering has its object put at (-27, 20, 0).
class escudoBicho final : public Behaviour {
public:
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<escudoBicho>& d);
};

}  // namespace mx
