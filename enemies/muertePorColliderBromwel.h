// A practice virus that touches the recycling zone goes away.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On a practice virus: touching a collider tagged "gestionBromwel" destroys its own object
/// 0.05 s later (the zone has already made its replacement).
class muertePorColliderBromwel final : public Behaviour {
public:
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<muertePorColliderBromwel>& d);
};

}  // namespace mx
