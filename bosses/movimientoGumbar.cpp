// The shooting boss's back-and-forth movement and its speed by points.
#include "bosses/movimientoGumbar.h"

#include "player/jugadorEstado.h"
#include "shared/Shuttle.h"

namespace mx {

void movimientoGumbar::onFirstFrame() { posInicio = transform().localPosition(); }

float movimientoGumbar::speedForPoints(std::int32_t puntos, float current) {
    if (puntos < 1000) return current;
    if (puntos < 2000) return 4.5f;
    if (puntos >= 14000) return 9;
    // From 2000 on each further thousand adds 0.25 to 6.
    return 6 + 0.25f * static_cast<float>(puntos / 1000 - 2);
}

void movimientoGumbar::onFrame() {
    // The move is made in the parent's axes, where the bounds are measured: in the object's own
    // axes a boss turned to face the player (180 degrees about y) would go the wrong way and
    // drift out of the arena.
    const auto move = [this](const Vec3& d) {
        transform().setLocalPosition(transform().localPosition() + d);
    };
    const float step = speed * frameDelta();
    if (movimientoVertical) {
        turnAtBounds(direccion, transform().localPosition().y, posInicio.y, posFinal.y, {0, 1, 0});
        move(direccion * step);
    }
    if (movimientoHorizontal) {
        turnAtBounds(direccion, transform().localPosition().x, posInicio.x, posFinal.x, {1, 0, 0});
        move(direccion * step);
    }
    if (const jugadorEstado* j = jugadorEstado::instacia.get())
        speed = speedForPoints(j->puntos, speed);
}

void movimientoGumbar::describe(Describe<movimientoGumbar>& d) {
    d.field("speed", &movimientoGumbar::speed)
        .field("direccion", &movimientoGumbar::direccion)
        .field("posFinal", &movimientoGumbar::posFinal)
        .field("posInicio", &movimientoGumbar::posInicio)
        .field("movimientoVertical", &movimientoGumbar::movimientoVertical)
        .field("movimientoHorizontal", &movimientoGumbar::movimientoHorizontal);
}

}  // namespace mx
