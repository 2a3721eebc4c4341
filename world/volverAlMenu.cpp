// Switch to the menu.
#include "world/volverAlMenu.h"

#include "core/Engine.h"

namespace mx {

void volverAlMenu::Cargar() { engine().loadScene(kMenu); }

void volverAlMenu::describe(Describe<volverAlMenu>& d) { d.op("Cargar", &volverAlMenu::Cargar); }

}  // namespace mx
