// The player subsystem's behaviours, as scene data and --list-behaviours know them.
#include "player/PlayerBehaviours.h"

#include "core/object/Registry.h"
#include "core/protocols/Damage.h"
#include "player/PuntosBrisko.h"
#include "player/PuntosPersACero.h"
#include "player/activarJugador.h"
#include "player/cestaMurosInvisiblesPlayer.h"
#include "player/controlJuego2d.h"
#include "player/desactivarJugador.h"
#include "player/invisibilidad.h"
#include "player/jugadorEstado.h"
#include "player/layerMask.h"
#include "player/redibujarLasVidas.h"
#include "player/seguroCollider.h"

namespace mx {

void registerPlayerBehaviours(ComponentRegistry& r) {
    r.add<jugadorEstado>("jugadorEstado");
    r.add<controlJuego2d>("controlJuego2d");
    r.add<PuntosBrisko>("PuntosBrisko");
    r.add<PuntosPersACero>("PuntosPersACero");
    r.add<activarJugador>("activarJugador");
    r.add<desactivarJugador>("desactivarJugador");
    r.add<redibujarLasVidas>("redibujarLasVidas");
    r.add<cestaMurosInvisiblesPlayer>("cestaMurosInvisiblesPlayer");
    r.add<layerMask>("layerMask");
    r.add<invisibilidad>("invisibilidad");
    r.add<seguroCollider>("seguroCollider");
    // Every damage source that strikes the player hurts the scene's player state.
    DamageRoutes::global().add("Player", "jugadorEstado", [](SceneObject&) -> Damageable* {
        return jugadorEstado::instacia.get();
    });
}

}  // namespace mx
