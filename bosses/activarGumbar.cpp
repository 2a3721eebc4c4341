// Bringing the shooting boss back after its death.
#include "bosses/activarGumbar.h"

#include "bosses/BossSupport.h"
#include "bosses/miGumbarComportamiento.h"

namespace mx {

void activarGumbar::onFirstFrame() {
    activarGumbarBool = false;
    if (SceneObject* g = gumbar.get()) g->setActive(true);
}

void activarGumbar::onFrame() {
    if (activarGumbarBool) startSequence("ActivarLaTrinchera");
    activarGumbarBool = false;
}

Sequence activarGumbar::ActivarLaTrinchera() {
    co_await waitSeconds(tiempoActivar);
    SceneObject* g = gumbar.get();
    if (!g) co_return;
    g->setActive(true);
    if (auto* boss = g->get<miGumbarComportamiento>()) {
        boss->salud = static_cast<float>(boss->saludStart);
        // Full (1), or empty for a boss with no full health, as its set-up showed it.
        const auto full = static_cast<float>(boss->saludStart);
        if (Image* bar = boss->barraSalud.get()) bar->setFillAmount(healthFill(full, full));
    }
}

void activarGumbar::describe(Describe<activarGumbar>& d) {
    d.field("gumbar", &activarGumbar::gumbar)
        .field("activarGumbarBool", &activarGumbar::activarGumbarBool)
        .field("tiempoActivar", &activarGumbar::tiempoActivar);
    d.sequence("ActivarLaTrinchera", &activarGumbar::ActivarLaTrinchera);
}

}  // namespace mx
