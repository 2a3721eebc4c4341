// The eight social links.
#include "services/urlManager.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Opens a web address for each of eight buttons, after a click sound. The operations differ only
// in the address and clip they pass to Abrir(), which plays the sound first and then gives the
// address to the platform unchanged. Both come from fields, so a link can change without touching
// the code.
void urlManager::Abrir(const std::string& web, const ClipRef& sonido) {
    playClick(*this, "urlManager", miAudio, sonido);
    engine().platform().openUrl(web);
}

// Four clips serve eight links, in turn: links 1 and 5 share the first clip, 2 and 6 the second, 3
// and 7 the third, 4 and 8 the fourth. The method name does not fix the destination; the text in
// the matching web field does.
void urlManager::YouTube() { Abrir(web1, botonRedesSociales); }
void urlManager::SoundCloud() { Abrir(web2, botonRedesSocialesDos); }
void urlManager::SketchFab() { Abrir(web3, botonRedesSocialesTres); }
void urlManager::Instagram() { Abrir(web4, botonRedesSocialesCuatro); }
void urlManager::Linkedin() { Abrir(web5, botonRedesSociales); }
void urlManager::Twitter() { Abrir(web6, botonRedesSocialesDos); }
void urlManager::Pinterest() { Abrir(web7, botonRedesSocialesTres); }
void urlManager::Facebook() { Abrir(web8, botonRedesSocialesCuatro); }

void urlManager::describe(Describe<urlManager>& d) {
    d.field("web1", &urlManager::web1)
        .field("web2", &urlManager::web2)
        .field("web3", &urlManager::web3)
        .field("web4", &urlManager::web4)
        .field("web5", &urlManager::web5)
        .field("web6", &urlManager::web6)
        .field("web7", &urlManager::web7)
        .field("web8", &urlManager::web8)
        .field("miAudio", &urlManager::miAudio)
        .field("botonRedesSociales", &urlManager::botonRedesSociales)
        .field("botonRedesSocialesDos", &urlManager::botonRedesSocialesDos)
        .field("botonRedesSocialesTres", &urlManager::botonRedesSocialesTres)
        .field("botonRedesSocialesCuatro", &urlManager::botonRedesSocialesCuatro);
    // These strings are the names the operations are registered under, so a renamed method can
    // keep its string.
    d.op("YouTube", &urlManager::YouTube)
        .op("SoundCloud", &urlManager::SoundCloud)
        .op("SketchFab", &urlManager::SketchFab)
        .op("Instagram", &urlManager::Instagram)
        .op("Linkedin", &urlManager::Linkedin)
        .op("Twitter", &urlManager::Twitter)
        .op("Pinterest", &urlManager::Pinterest)
        .op("Facebook", &urlManager::Facebook);
}

}  // namespace mx
