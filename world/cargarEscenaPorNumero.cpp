// Switch to build index 2.
#include "world/cargarEscenaPorNumero.h"

#include "core/Engine.h"

namespace mx {

void cargarEscenaPorNumero::Cargar() { engine().loadScene(2); }

void cargarEscenaPorNumero::describe(Describe<cargarEscenaPorNumero>& d) {
    d.op("Cargar", &cargarEscenaPorNumero::Cargar);
}

}  // namespace mx
