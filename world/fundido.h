// The screen fade that covers the player's death and respawn: the overlay darkens, holds, clears.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Sits on an object with a full-screen Image and changes only that image's alpha. Others set
/// `hacerFundido` of `instancia`; the fade acts on it in its next onFrame() (the same frame when
/// written before it), rising at `velocidad` alpha per second, holding `tiempoEspera` seconds
/// once opaque and falling back to 0. Game time: at time scale 0 it stands still. onLoad()
/// claims `instancia`; a second fade of the scene destroys its own object and does nothing more
/// (one loaded with the scene is gone before the scene's first frame).
class fundido final : public Behaviour {
public:
    static constexpr float kTiempoEsperaPorDefecto = 0.5f;

    bool hacerFundido = false;
    /// The scene's fade; empty once its object is gone.
    static inline Handle<fundido> instancia;
    Handle<Image> imagenFundido;
    float velocidad = 1;
    float tiempoEspera = kTiempoEsperaPorDefecto;
    /// Game time at which the overlay last became opaque.
    float tFundido = 0;

    void onLoad() override;
    void onFirstFrame() override;
    void onFrame() override;

    /// One fade step on `overlay`, shared with fundidoDos: rises under a request (which it
    /// clears, stamping `tOpaco`, once alpha is 1), else falls once the hold is over.
    static void PasoFundido(Image& overlay, bool& peticion, float& tOpaco, float velocidad,
                            float espera, float ahora, float dt);

    static void describe(Describe<fundido>& d);

private:
    bool duplicado_ = false;  // a second fade of the scene, waiting for removal
};

}  // namespace mx
