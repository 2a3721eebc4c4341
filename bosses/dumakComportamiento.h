// The friendly character: for 500 of the player's points its health bar fills and it thanks.
#pragma once

#include <memory>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Before its first frame it takes the Image of "CanvasDumak/barraSalud" as `barraSalud`, shows
/// it a quarter full (`salud` 25), hides `bolsaMonedas`, and finds and hides the signs
/// "dumakAgradece500" and "dumakAgradece" (both must be active when the scene loads). A "Player"
/// entering its trigger area: bag shown, `fraseDumak` on the player's audio source, `salud` 100
/// and a full bar, 500 points taken (no lower limit of its own), then "dumakAgradece" when the
/// record is left below 500 and "dumakAgradece500" otherwise; RestaurarDumak, `tiempoRestaurar`
/// s later, brings back the low state and hides both signs.
class dumakComportamiento final : public Behaviour {
public:
    float salud = 25;
    Handle<Animator> miAnimador;
    Handle<AudioSource> miAudio;
    ClipRef fraseDumak;
    std::shared_ptr<Brisko> DatosJugador;
    Handle<Image> barraSalud;
    Handle<Image> barraSaludDos;
    Handle<SceneObject> bolsaMonedas;
    float tiempoRestaurar = 0;
    Handle<SceneObject> dumakAgradece500;
    Handle<SceneObject> dumakAgradece;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;

    void RedibujarBarra();

    static void describe(Describe<dumakComportamiento>& d);

private:
    void RestaurarDumak();
};

}  // namespace mx
