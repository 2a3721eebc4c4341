// The label hidden at start.
#include "ui/MostrarOcultarGameObject.h"

#include "core/ui/Widgets.h"
#include "shared/BehaviourSupport.h"

namespace mx {

void MostrarOcultarGameObject::onFirstFrame() {
    if (Text* t = get<Text>())
        t->setEnabled(false);
    else
        reportSetupFault(*this, "MostrarOcultarGameObject", "the object has no Text");
}

}  // namespace mx
