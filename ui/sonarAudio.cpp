// Start-up sound.
#include "ui/sonarAudio.h"

#include "shared/BehaviourSupport.h"

namespace mx {

// Looks up the object's own AudioSource and starts the clip on it, or reports the fault and stays
// silent.
void sonarAudio::onFirstFrame() {
    miAudio = handleOf(get<AudioSource>());
    AudioSource* a = miAudio.get();
    if (!a) {
        reportSetupFault(*this, "sonarAudio", "the object has no AudioSource");
        return;
    }
    // play() takes no clip, so it must be set first.
    a->setClip(sonido);
    a->play();
}

void sonarAudio::describe(Describe<sonarAudio>& d) {
    d.field("miAudio", &sonarAudio::miAudio).field("sonido", &sonarAudio::sonido);
}

}  // namespace mx
