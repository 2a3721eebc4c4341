// The shared set-up fault notes and small scene helpers.
#include "shared/BehaviourSupport.h"

#include <iostream>

namespace mx {

void reportSetupFault(const Component& c, std::string_view behaviour, std::string_view what) {
    std::cerr << behaviour << " on '" << c.object().path() << "': " << what << "\n";
}

void avisar(const Component& c, const std::string& problem) {
    reportSetupFault(c, c.typeName(), problem);
}

bool checkSet(const Component& c, std::string_view behaviour, const Handle<SceneObject>& object,
              std::string_view field) {
    if (!object.empty()) return true;
    reportSetupFault(c, behaviour, std::string(field) + " is not set");
    return false;
}

// Looks the source up again on each click and overwrites whatever `audio` held, so the handle
// matches the object as it is now. Unlike componenteEn there is no once-only flag: an object
// without an AudioSource writes a note for each click and plays nothing.
void playClick(const Behaviour& b, std::string_view behaviour, Handle<AudioSource>& audio,
               const ClipRef& clip) {
    audio = handleOf(b.get<AudioSource>());
    if (AudioSource* a = audio.get())
        a->playOneShot(clip);
    else
        reportSetupFault(b, behaviour, "the object has no AudioSource");
}

}  // namespace mx
