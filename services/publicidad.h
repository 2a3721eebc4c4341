// Advert pacing and the rewarded video: initialises the ad service when the player starts, shows
// an interstitial after a respawn at most once per interval, and logs the rewarded result.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Sits on the player object. onFirstFrame() initialises the service (when supported) with the
/// build's game identifier, test mode off. All pacing is in game time, which stands still at
/// time scale 0, so a pause never shortens the interval.
class publicidad final : public Behaviour {
public:
    /// Rewarded placement name.
    static constexpr const char* kRecompensa = "recompensa";

    /// Game time of the last interstitial shown.
    float tiempoAnteriorllamada = 0;
    /// Game seconds that must pass (strictly) after it before the next one.
    float tiempoEspera = 1.0f;

    void onFirstFrame() override;

    /// Shows the default placement when the interval has passed and one is ready; otherwise
    /// nothing, and the pacing time is kept. No queue, no retry.
    void MostrarAnuncio();
    /// Shows "recompensa" with no readiness test and no pacing; the result comes to
    /// ResultadoVideo.
    void MostrarAnuncioRecompensa();
    /// The rewarded result: failed 0 "fallado", skipped 1 "saltado", finished 2 "premiar";
    /// other values nothing. Changes no game state.
    void ResultadoVideo(int resultado);

    static void describe(Describe<publicidad>& d);
};

}  // namespace mx
