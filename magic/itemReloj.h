// The clock pickup: a few points, then it comes back after a while.
#pragma once

#include <memory>

#include "core/media/Assets.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"

namespace mx {

/// A "Player" entering its trigger area hears `sonidoPowerUp`, gains 50 points, and the clock
/// hides until RestaurarItem shows it again `tiempoReactivar` seconds later (a named timer,
/// which runs while the clock is hidden). It pays each time it is taken.
class itemReloj final : public Behaviour {
public:
    float tiempoReactivar = 0;
    ClipRef sonidoPowerUp;
    std::shared_ptr<Brisko> DatosJugador;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<itemReloj>& d);

private:
    void RestaurarItem();
};

}  // namespace mx
