// The social buttons: each opens one of the maker's eight pages with a click sound.
#pragma once

#include <string>

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Each operation finds this object's AudioSource (kept in `miAudio`), plays its click sound as
/// a one-shot and asks the platform to open its address, as it stands (an empty one too; the
/// platform decides what it can open). The sounds repeat every four buttons: YouTube and
/// Linkedin play `botonRedesSociales`, SoundCloud and Twitter `botonRedesSocialesDos`,
/// SketchFab and Pinterest `botonRedesSocialesTres`, Instagram and Facebook
/// `botonRedesSocialesCuatro`.
class urlManager final : public Behaviour {
public:
    std::string web1, web2, web3, web4, web5, web6, web7, web8;
    Handle<AudioSource> miAudio;
    ClipRef botonRedesSociales;
    ClipRef botonRedesSocialesDos;
    ClipRef botonRedesSocialesTres;
    ClipRef botonRedesSocialesCuatro;

    void YouTube();
    void SoundCloud();
    void SketchFab();
    void Instagram();
    void Linkedin();
    void Twitter();
    void Pinterest();
    void Facebook();

    static void describe(Describe<urlManager>& d);

private:
    void Abrir(const std::string& web, const ClipRef& sonido);
};

}  // namespace mx
