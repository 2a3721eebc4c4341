// The random-destination teleporter: sends the player to one point of a list and drives the
// eight bar doors meanwhile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/media/Animator.h"
#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class gestorPortales;

/// Sits on an object with a sensor collider, an AudioSource and an Animator; `GestorPortales`
/// carries the doors' gestorPortales. A collider tagged "Player" entering: the doors open
/// (AbriendoBares, AnimacionAntesTeletransporte), the sound plays, and EligeCoordenadas: the
/// doors' animators on, `respawnActual` drawn in [0, destinations), `jugador` put at that
/// destination (its position only), then the door cycle (DesactivarColiders). Any collider
/// leaving, player or not: CerrandoBares.
///
/// `miPuntoRespawn` must hold at least one destination: scene data with an empty list is
/// refused when it loads. One made empty in code draws nothing and moves no one (reported).
class teletransporteNuevo final : public Behaviour {
public:
    std::vector<Vec3> miPuntoRespawn;
    /// Index of the destination chosen last.
    std::int32_t respawnActual = 0;
    Handle<SceneObject> jugador;
    /// Own audio source and animator, fetched once before the first frame.
    Handle<AudioSource> miAudio;
    ClipRef miTeletransporte;
    Handle<Animator> miAnimador;
    Handle<SceneObject> GestorPortales;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;
    void onAreaLeave(Collider& other) override;
    void EligeCoordenadas();

    /// The load-time check: a list of destinations that is not empty.
    static std::string revisar(const teletransporteNuevo& t);
    static void describe(Describe<teletransporteNuevo>& d);

private:
    /// The doors' controller, fetched at each call; nullptr when missing (reported once).
    gestorPortales* puertas();
    bool sinPuertasAvisado_ = false;
};

}  // namespace mx
