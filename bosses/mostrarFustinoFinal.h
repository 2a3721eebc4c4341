// The billboard character's final sign, shown for one second.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// MostrarFustinoFinal shows `fustinoFinal` and starts OcultarFustinoFinal, which hides it 1 s
/// later.
class mostrarFustinoFinal final : public Behaviour {
public:
    Handle<SceneObject> fustinoFinal;

    void MostrarFustinoFinal();

    static void describe(Describe<mostrarFustinoFinal>& d);

private:
    Sequence OcultarFustinoFinal();
};

}  // namespace mx
