// A force-shield pickup for the shield named "escudoFuerzaDos".
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "magic/ForceShieldSupport.h"

namespace mx {

/// itemEscudoFuerza for the second shield: it finds the active object "escudoFuerzaDos" and
/// keeps it in `escudoFuerzaDos`; all else, timers included, is the same (and its own).
class itemEscudoFuerzaDos final : public Behaviour, public ForceShieldPickup {
public:
    Handle<SceneObject> escudoFuerzaDos;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<itemEscudoFuerzaDos>& d);

private:
    template <class T>
    friend void describeShieldPickup(Describe<T>&, const char*, Handle<SceneObject> T::*);
    void DesactivarEscudo();
    void RestaurarItem();
};

}  // namespace mx
