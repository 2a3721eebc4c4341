// The in-game pause: by the pause button and by the key "p".
#pragma once

#include <cstdint>

#include "core/media/Assets.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class Image;

/// Pausing sets the time scale to 0, which freezes game time and with it every wait, named
/// timer and delayed destroy, while frames, this key check and button clicks go on, so the
/// menu stays usable. It also makes `musicaEscena` inactive, shows the resource sprite
/// "botonPlay" on `i1` and clears the player state's `tiempoEsActivo`; resuming undoes all
/// four with "botonPausa". The key decides by the time scale (1 pauses, 0 resumes, any other
/// does nothing) and plays `botonDePausaIn` to pause, `botonDePausaOut` to resume; the button
/// decides by the parity of its presses (`contar1`, odd pauses) and plays the clips the other
/// way round. The two share no state. The time scale set here outlives scene loads. Sounds
/// play as one-shots on this object's AudioSource; a scene without a player just skips the
/// player's flag.
class pausa final : public Behaviour {
public:
    Handle<Image> i1;
    /// Presses of the button since the object started.
    std::int32_t contar1 = 0;
    /// True after the button resumed the game, false after it paused it.
    bool comprobar = false;
    ClipRef botonDePausaIn;
    ClipRef botonDePausaOut;
    Handle<SceneObject> musicaEscena;

    void onFrame() override;
    void Pause();
    /// What the key "p" does when pressed: pauses at time scale 1, resumes at 0, else nothing.
    /// The pause panel's resume button calls it too, so it resumes from any pause.
    void PulsarTecla();

    static void describe(Describe<pausa>& d);

private:
    void aplicar(bool pausar, const ClipRef& sonido);
};

}  // namespace mx
