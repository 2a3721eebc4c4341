// The practice arena's recycling zone: a normal virus walking in brings a fresh one at the origin.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Its object carries the tag "gestionBromwel", which muertePorColliderBromwel reacts to. A
/// collider tagged "enemigo" entering copies `bromwelPractice` at (0, 0, 0), unturned.
class gestionBromwel final : public Behaviour {
public:
    Handle<SceneObject> bromwelPractice;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<gestionBromwel>& d);
};

}  // namespace mx
