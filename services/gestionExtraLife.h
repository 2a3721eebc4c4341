// The extra-life offer: a panel that comes up on a fixed rhythm, flashes its picture four
// times with a sound, and goes away again. It grants nothing itself; the panel's buttons do.
#pragma once

#include "core/media/Assets.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before the first frame it hides `extraLife` and `imagen` and starts `EncendidosApagados`:
/// `valor` seconds hidden, then the panel and picture show and `GestionImagen` flashes the
/// picture (on, off, on, off, on, off, on, each step `valorDos` seconds, the sound at each on)
/// and closes both; `valor` seconds after showing, the cycle hides both and begins anew. The
/// flash sound plays as a one-shot on this object's AudioSource. Both sequences end when the
/// object goes inactive and nothing restarts them.
class gestionExtraLife final : public Behaviour {
public:
    float valor = 0;
    float valorDos = 0;
    Handle<SceneObject> extraLife;
    Handle<SceneObject> imagen;
    ClipRef sonidoExtralife;

    void onFirstFrame() override;
    Sequence EncendidosApagados();
    Sequence GestionImagen();

    static void describe(Describe<gestionExtraLife>& d);

private:
    void Destello();
    void showBoth(bool on);
    bool sinAudioAvisado_ = false;  // the missing AudioSource has been reported
};

}  // namespace mx
