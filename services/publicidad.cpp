// Interstitial pacing and the rewarded video result.
#include "services/publicidad.h"

#include "core/Engine.h"

#ifndef MX_AD_GAME_ID
#error "MX_AD_GAME_ID (the advertising game identifier) must be defined by the build"
#endif

namespace mx {

// Starts the ad service on supported platforms and offers two ways to show an advert.
// Interstitials are held back by a game-time interval, while the rewarded video bypasses it and
// returns its outcome through a callback that only logs.
void publicidad::onFirstFrame() {
    Ads& ads = engine().ads();
    if (ads.isSupported(engine().platform().runtime())) ads.initialize(MX_AD_GAME_ID, false);
}

void publicidad::MostrarAnuncio() {
    Ads& ads = engine().ads();
    const float now = time();
    // Strictly greater: with the last advert at 10 and a wait of 1, a call at 11 shows nothing and
    // one at 11.5 may. From the defaults, the first can show only after game time 1.
    if (now > tiempoAnteriorllamada + tiempoEspera && ads.isReady()) {
        ads.show();
        // Stamped only after a show, so a call that finds no advert ready leaves the next one free
        // to try at once.
        tiempoAnteriorllamada = time();
    }
}

void publicidad::MostrarAnuncioRecompensa() {
    // The result may arrive after this behaviour is gone: the handle then reads empty.
    engine().ads().show(kRecompensa, [self = handle<publicidad>()](ShowResult r) {
        // Converted to int because ResultadoVideo() takes a plain number.
        if (publicidad* p = self.get()) p->ResultadoVideo(static_cast<int>(r));
    });
}

void publicidad::ResultadoVideo(int resultado) {
    switch (resultado) {
        case static_cast<int>(ShowResult::Failed):
            log("fallado");
            break;
        case static_cast<int>(ShowResult::Skipped):
            log("saltado");
            break;
        case static_cast<int>(ShowResult::Finished):
            log("premiar");
            break;
        // An int can hold values outside the enum; those are ignored.
        default:
            break;
    }
}

void publicidad::describe(Describe<publicidad>& d) {
    d.field("tiempoAnteriorllamada", &publicidad::tiempoAnteriorllamada)
        .field("tiempoEspera", &publicidad::tiempoEspera);
    d.op("MostrarAnuncio", &publicidad::MostrarAnuncio)
        .op("MostrarAnuncioRecompensa", &publicidad::MostrarAnuncioRecompensa)
        .op("ResultadoVideo", &publicidad::ResultadoVideo);
}

}  // namespace mx
