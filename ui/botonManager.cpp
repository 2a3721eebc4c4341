// Button sounds.
#include "ui/botonManager.h"

#include "shared/BehaviourSupport.h"

namespace mx {

// Both presses go through the shared playClick with the same miAudio handle and differ only in the
// clip. The describe function publishes the clips as fields and the presses as operations, under
// names that scene data uses.
void botonManager::DispararSonidoBotonA() {
    playClick(*this, "botonManager", miAudio, sonidoBotonA);
}

void botonManager::DispararSonidoBotonB() {
    playClick(*this, "botonManager", miAudio, sonidoBotonB);
}

void botonManager::describe(Describe<botonManager>& d) {
    d.field("miAudio", &botonManager::miAudio)
        .field("sonidoBotonA", &botonManager::sonidoBotonA)
        .field("sonidoBotonB", &botonManager::sonidoBotonB);
    d.op("DispararSonidoBotonA", &botonManager::DispararSonidoBotonA)
        .op("DispararSonidoBotonB", &botonManager::DispararSonidoBotonB);
}

}  // namespace mx
