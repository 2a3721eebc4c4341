// What an enemy's death or hit leaves behind and pays: the pickup rolls, the copy of the chosen
// pickup and the points, shared by every enemy behaviour.
#pragma once

#include <cstdint>

#include "core/object/Registry.h"

namespace mx {

class Engine;
class Random;
class Transform;
struct Brisko;

/// The generic enemy's roll: r1 < soltar leaves a pickup; then r2 < moneda picks `itemMoneda`,
/// else `itemSalud`. Returns the chosen template, or nullptr when nothing drops.
const TemplateRef* rollDrop(Random& random, float soltar, float moneda,
                            const TemplateRef& itemMoneda, const TemplateRef& itemSalud);
/// The viruses' roll: r1 < soltar leaves a pickup; r2 < moneda picks `itemMoneda`; else
/// r3 < soltar2 picks `bajo`, else `alto`. Each draw is made only when it is needed.
const TemplateRef* rollVirusDrop(Random& random, float soltar, float moneda, float soltar2,
                                 const TemplateRef& itemMoneda, const TemplateRef& bajo,
                                 const TemplateRef& alto);
/// Copies the chosen pickup at `at`'s world position and rotation; a missing choice or an
/// empty template field creates nothing.
void dropAt(Engine& engine, const TemplateRef* chosen, const Transform& at);
/// The points protocol for enemies: `amount` to the scene's player state and to `record`.
void awardEnemyPoints(Brisko* record, std::int32_t amount);

}  // namespace mx
