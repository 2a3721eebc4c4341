// Speed by points and the player contact of the enemy projectiles.
#include "enemies/ProyectilEnemigo.h"

#include "core/Engine.h"
#include "core/physics/Collider.h"
#include "core/protocols/Damage.h"
#include "player/jugadorEstado.h"

namespace mx {

float ProyectilEnemigo::velocidadPorPuntos(std::int32_t puntos, float actual) {
    // Lower bound of each band of a thousand points and its speed.
    static constexpr struct {
        std::int32_t desde;
        float velocidad;
    } kBandas[] = {{14000, 10},   {13000, 9.75f}, {12000, 9.5f}, {11000, 9.25f}, {10000, 9},
                   {9000, 8.75f}, {8000, 8.5f},   {7000, 8.25f}, {6000, 8},      {5000, 7.75f},
                   {4000, 7.5f},  {3000, 7.25f},  {2000, 7},     {1000, 5.5f}};
    for (const auto& b : kBandas)
        if (puntos >= b.desde) return b.velocidad;
    return actual;
}

void ProyectilEnemigo::onFirstFrame() {
    Proyectil::onFirstFrame();
    engine().destroy(object(), 10.0f);
}

void ProyectilEnemigo::onFrame() {
    Proyectil::onFrame();
    if (const jugadorEstado* j = jugadorEstado::instacia.get())
        velocidad = velocidadPorPuntos(j->puntos, velocidad);
}

void ProyectilEnemigo::onAreaEnter(Collider& other) {
    if (other.object().tag() == "Player") dealDamage(other.object(), damage);
    DestruirObjeto();
    estallar();
}

}  // namespace mx
