// The billboard character's promotional sign.
#include "bosses/miFustinoManagerTres.h"

namespace mx {

// Shows a sign on request and starts a named timer whose method hides it again.
void miFustinoManagerTres::MostrarFustinoPromo() {
    if (SceneObject* o = fustinoPromo.get()) o->setActive(true);
    startTimer("RestaurarOcultar", tiempoOcultar);
}

void miFustinoManagerTres::RestaurarOcultar() {
    // The handle is resolved anew, as the sign may have gone since it was shown.
    if (SceneObject* o = fustinoPromo.get()) o->setActive(false);
}

void miFustinoManagerTres::describe(Describe<miFustinoManagerTres>& d) {
    d.field("fustinoPromo", &miFustinoManagerTres::fustinoPromo)
        .field("tiempoOcultar", &miFustinoManagerTres::tiempoOcultar);
    d.op("MostrarFustinoPromo", &miFustinoManagerTres::MostrarFustinoPromo);
    // The name has to match the one given to startTimer.
    d.timer("RestaurarOcultar", &miFustinoManagerTres::RestaurarOcultar);
}

}  // namespace mx
