// The billboard character's final sign.
#include "bosses/mostrarFustinoFinal.h"

namespace mx {

// Shows an object and hides it again through a sequence started by its registered name. The handle
// is looked up afresh after the wait, so an object that is gone by then is simply skipped.
void mostrarFustinoFinal::MostrarFustinoFinal() {
    if (SceneObject* o = fustinoFinal.get()) o->setActive(true);
    startSequence("OcultarFustinoFinal");
}

Sequence mostrarFustinoFinal::OcultarFustinoFinal() {
    co_await waitSeconds(1);
    if (SceneObject* o = fustinoFinal.get()) o->setActive(false);
}

void mostrarFustinoFinal::describe(Describe<mostrarFustinoFinal>& d) {
    d.field("fustinoFinal", &mostrarFustinoFinal::fustinoFinal);
    d.op("MostrarFustinoFinal", &mostrarFustinoFinal::MostrarFustinoFinal);
    d.sequence("OcultarFustinoFinal", &mostrarFustinoFinal::OcultarFustinoFinal);
}

}  // namespace mx
