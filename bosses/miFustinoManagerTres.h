// The billboard character's promotional sign.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// MostrarFustinoPromo shows `fustinoPromo`; RestaurarOcultar hides it `tiempoOcultar` s later.
class miFustinoManagerTres final : public Behaviour {
public:
    Handle<SceneObject> fustinoPromo;
    float tiempoOcultar = 0;

    void MostrarFustinoPromo();

    static void describe(Describe<miFustinoManagerTres>& d);

private:
    void RestaurarOcultar();
};

}  // namespace mx
