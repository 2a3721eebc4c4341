// The services' shared helpers.
#include "services/ServiceHelpers.h"

#include <iostream>

namespace mx {

// Gives service behaviours a common form for setup faults on standard error, used by the two
// helpers below as well.
void reportSetupFault(const Behaviour& b, std::string_view behaviour, std::string_view what) {
    std::cerr << behaviour << " on '" << b.object().path() << "': " << what << "\n";
}

// The false result lets the caller stop after the report.
bool checkSet(const Behaviour& b, std::string_view behaviour, const Handle<SceneObject>& object,
              std::string_view field) {
    if (!object.empty()) return true;
    reportSetupFault(b, behaviour, std::string(field) + " is not set");
    return false;
}

void playClick(const Behaviour& b, std::string_view behaviour, Handle<AudioSource>& audio,
               const ClipRef& clip) {
    // Looked up on every click, which also refreshes the caller's handle, or empties it when there
    // is no source.
    audio = handleOf(b.get<AudioSource>());
    if (AudioSource* a = audio.get())
        a->playOneShot(clip);
    else
        reportSetupFault(b, behaviour, "the object has no AudioSource");
}

}  // namespace mx
