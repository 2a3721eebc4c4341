// Pickup rolls, pickup copies and points of the enemies.
#include "enemies/Drops.h"

#include "core/Engine.h"
#include "core/Random.h"
#include "core/protocols/Points.h"
#include "player/jugadorEstado.h"

namespace mx {

// Rolls for the pickup an enemy leaves, copies it into the scene and pays the points. The rolls
// return the address of one of the references passed in, so those must outlive the result, and
// null goes straight into dropAt as no drop.
const TemplateRef* rollDrop(Random& random, float soltar, float moneda,
                            const TemplateRef& itemMoneda, const TemplateRef& itemSalud) {
    if (!(random.value() < soltar)) return nullptr;
    return random.value() < moneda ? &itemMoneda : &itemSalud;
}

const TemplateRef* rollVirusDrop(Random& random, float soltar, float moneda, float soltar2,
                                 const TemplateRef& itemMoneda, const TemplateRef& bajo,
                                 const TemplateRef& alto) {
    if (!(random.value() < soltar)) return nullptr;
    if (random.value() < moneda) return &itemMoneda;
    // A fresh draw, so soltar2 divides only what moneda left: with even draws, 0.5 and 0.6 give
    // bajo 0.3 of the drops and alto 0.2.
    return random.value() < soltar2 ? &bajo : &alto;
}

void dropAt(Engine& engine, const TemplateRef* chosen, const Transform& at) {
    if (!chosen) return;
    if (SceneObject* t = chosen->get()) engine.copy(*t, at.position(), at.rotation());
}

void awardEnemyPoints(Brisko* record, std::int32_t amount) {
    awardPoints(jugadorEstado::instacia.get(), record, amount);
}

}  // namespace mx
