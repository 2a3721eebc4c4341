// Timed switch to build index 1.
#include "world/cargaMenu.h"

#include "core/Engine.h"

namespace mx {

void cargaMenu::onFirstFrame() { startTimer("Cargar", kEspera); }

void cargaMenu::Cargar() { engine().loadScene(1); }

void cargaMenu::describe(Describe<cargaMenu>& d) { d.timer("Cargar", &cargaMenu::Cargar); }

}  // namespace mx
