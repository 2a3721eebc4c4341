// The enemies subsystem's behaviours, as scene data and --list-behaviours know them.
#include "enemies/EnemyBehaviours.h"

#include "core/Damage.h"
#include "core/Registry.h"
#include "enemies/bromwelComportamiento.h"
#include "enemies/bromwelDamage.h"
#include "enemies/bromwelDania.h"
#include "enemies/bromwelPersigue.h"
#include "enemies/bromwelScript.h"
#include "enemies/caPsuleColiderEnemigo.h"
#include "enemies/capsuleColiderEnemigo.h"
#include "enemies/enemigoEstado.h"
#include "enemies/enemyGFX.h"
#include "enemies/teletransporteBromwel.h"
#include "enemies/virusMutadoComportamiento.h"

namespace mx {

void registerEnemyBehaviours(ComponentRegistry& r) {
    r.add<enemigoEstado>("enemigoEstado");
    r.add<enemyGFX>("enemyGFX");
    r.add<capsuleColiderEnemigo>("capsuleColiderEnemigo");
    r.add<caPsuleColiderEnemigo>("caPsuleColiderEnemigo");
    r.add<bromwelComportamiento>("bromwelComportamiento");
    r.add<virusMutadoComportamiento>("virusMutadoComportamiento");
    r.add<bromwelDania>("bromwelDania");
    r.add<bromwelDamage>("bromwelDamage");
    r.add<bromwelPersigue>("bromwelPersigue");
    r.add<teletransporteBromwel>("teletransporteBromwel");
    r.add<bromwelScript>("bromwelScript");
    // Damage by tag: the normal virus takes it on "enemigo", the mutated one on "enemigoDos".
    auto& routes = DamageRoutes::global();
    routes.add<bromwelComportamiento>("enemigo", "bromwelComportamiento");
    routes.add<virusMutadoComportamiento>("enemigoDos", "virusMutadoComportamiento");
}

}  // namespace mx
