// The pickups enemies drop and scenes place: coin, health and beer, drifting to the player.
#pragma once

#include <cstdint>
#include <memory>

#include "core/media/Assets.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/object/Transform.h"
#include "core/protocols/Brisko.h"
#include "core/ui/Widgets.h"

namespace mx {

/// A pickup with a sensor collider. Before its first frame it finds the object tagged "Player";
/// every frame it drifts towards it in the plane at `speed` (z set to 0). Whatever enters it is
/// logged by its object's name; only a "Player" takes it, and the pickup is then destroyed:
///   moneda   `sonidoMoneda` one-shot on the player's audio source, 1000 points;
///   salud    `sonidoSalud`, player health + 20, 500 points, health capped at 100, bars redrawn;
///   powerup  the beer: the blinking "CanvasHud/textoBeer/texto" hidden, `sonidoPowerUp`, 5000
///            points and the magic button switched on.
class items final : public Behaviour {
public:
    enum class tipoItem : std::int32_t { salud = 0, moneda = 1, powerup = 2 };

    float speed = 0;
    Handle<Transform> target;
    tipoItem itemActual = tipoItem::salud;
    ClipRef sonidoMoneda;
    ClipRef sonidoSalud;
    ClipRef sonidoPowerUp;
    std::shared_ptr<Brisko> DatosJugador;
    Handle<Text> texto;

    void onFirstFrame() override;
    void onFrame() override;
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<items>& d);

private:
    void tomarCerveza(SceneObject& player);
};

}  // namespace mx
