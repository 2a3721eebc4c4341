// Load sound.
#include "ui/sonidoBoton.h"

#include "shared/BehaviourSupport.h"

namespace mx {

// Plays one click through playClick as the object loads, passing miAudio for the source and
// sonidoVolver as the clip.
void sonidoBoton::onLoad() { playClick(*this, "sonidoBoton", miAudio, sonidoVolver); }

void sonidoBoton::describe(Describe<sonidoBoton>& d) {
    d.field("miAudio", &sonidoBoton::miAudio).field("sonidoVolver", &sonidoBoton::sonidoVolver);
    d.op("onLoad", &sonidoBoton::onLoad);
}

}  // namespace mx
