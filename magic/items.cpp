// Pickup drift and rewards.
#include "magic/items.h"

#include <algorithm>
#include <iostream>

#include "core/Engine.h"
#include "core/physics/Collider.h"
#include "magic/PickupSupport.h"
#include "magic/coroutinaTexto.h"
#include "player/jugadorEstado.h"

namespace mx {

// Looks the player up once, drifts the pickup towards that target each frame, and on contact pays
// out according to itemActual. Coin and health are handled in onAreaEnter itself, while the beer
// goes through tomarCerveza; all three end in the pickup's destruction. Without a player the
// target stays empty and the pickup does not move.
void items::onFirstFrame() {
    SceneObject* p = engine().findTagged("Player");
    target = p ? p->transform().handle<Transform>() : Handle<Transform>();
}

void items::onFrame() {
    if (const Transform* t = target.get())
        transform().setPosition(
            moveTowardsPlanar(transform().position(), t->position(), speed * frameDelta()));
}

void items::onAreaEnter(Collider& other) {
    SceneObject& toca = other.object();
    log(toca.name());
    if (toca.tag() != "Player") return;
    jugadorEstado* j = jugadorEstado::instacia.get();
    switch (itemActual) {
        case tipoItem::moneda:
            playOnPlayer(toca, sonidoMoneda);
            object().setActive(false);
            awardPickupPoints(DatosJugador.get(), 1000);
            break;
        case tipoItem::salud:
            playOnPlayer(toca, sonidoSalud);
            object().setActive(false);
            // Subtracting -20 adds 20. The cap follows after the points: 95 goes to 115, then back
            // to 100 before the bar is redrawn.
            if (j) j->salud = subtractClamped(j->salud, -20);
            awardPickupPoints(DatosJugador.get(), 500);
            if (j) {
                j->salud = std::min(j->salud, 100);
                j->RedibujarBarra();
            }
            break;
        case tipoItem::powerup:
            tomarCerveza(toca);
            break;
    }
    // Reached by every kind of item once a player has touched it; other colliders returned earlier
    // and leave the pickup in place.
    engine().destroy(object());
}

void items::tomarCerveza(SceneObject& player) {
    SceneObject* hud = engine().find("CanvasHud");
    Transform* t = hud ? hud->transform().find("textoBeer/texto") : nullptr;
    texto = handleOf(t ? t->object().get<Text>() : nullptr);
    // A missing label or behaviour only logs a warning; the sound, points and magic button still
    // follow.
    if (coroutinaTexto* c = t ? t->object().get<coroutinaTexto>() : nullptr)
        c->DesactivarTexto();
    else
        std::cerr << "items on '" << object().path()
                  << "': no coroutinaTexto on \"CanvasHud/textoBeer/texto\"\n";
    playOnPlayer(player, sonidoPowerUp);
    awardPickupPoints(DatosJugador.get(), 5000);
    if (jugadorEstado* j = jugadorEstado::instacia.get()) j->ActivarBotonMagia();
}

void items::describe(Describe<items>& d) {
    // The names given for itemActual stand in the order of the enum's values: salud 0, moneda 1,
    // powerup 2. Keep both lists in step.
    d.field("speed", &items::speed)
        .field("target", &items::target)
        .enumField("itemActual", &items::itemActual, {"salud", "moneda", "powerup"})
        .field("sonidoMoneda", &items::sonidoMoneda)
        .field("sonidoSalud", &items::sonidoSalud)
        .field("sonidoPowerUp", &items::sonidoPowerUp)
        .field("DatosJugador", &items::DatosJugador)
        .field("texto", &items::texto);
}

}  // namespace mx
