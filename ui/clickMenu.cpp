// The start screen's button.
#include "ui/clickMenu.h"

#include "core/Engine.h"

namespace mx {

void clickMenu::PasarEscena() { engine().loadScene(1); }

void clickMenu::describe(Describe<clickMenu>& d) { d.op("PasarEscena", &clickMenu::PasarEscena); }

}  // namespace mx
