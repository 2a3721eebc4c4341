// The practice friendly character: the bar fills on touch, with no points and no signs.
#pragma once

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

/// As dumakComportamiento without the record and the signs: a "Player" entering shows the bag,
/// plays the phrase on the player, fills the bar and schedules RestaurarDumak; the points never
/// change.
class dumakPractice final : public Behaviour {
public:
    float salud = 25;
    Handle<Animator> miAnimador;
    Handle<AudioSource> miAudio;
    ClipRef fraseDumak;
    Handle<Image> barraSalud;
    Handle<Image> barraSaludDos;
    Handle<SceneObject> bolsaMonedas;
    float tiempoRestaurar = 0;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;

    void RedibujarBarra();

    static void describe(Describe<dumakPractice>& d);

private:
    void RestaurarDumak();
};

}  // namespace mx
