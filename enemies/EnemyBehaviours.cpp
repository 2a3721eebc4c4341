// The enemies subsystem's behaviours, as scene data and --list-behaviours know them.
#include "enemies/EnemyBehaviours.h"

#include "core/object/Registry.h"
#include "core/protocols/Damage.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawnerDos.h"
#include "enemies/activadorArbustos.h"
#include "enemies/activadorEnemigos.h"
#include "enemies/activadorParticulas.h"
#include "enemies/activadorSpawner.h"
#include "enemies/balaCanon.h"
#include "enemies/bromwelComportamiento.h"
#include "enemies/bromwelDamage.h"
#include "enemies/bromwelDania.h"
#include "enemies/bromwelPersigue.h"
#include "enemies/bromwelPracticeMuerte.h"
#include "enemies/bromwelScript.h"
#include "enemies/caPsuleColiderEnemigo.h"
#include "enemies/capsuleColiderEnemigo.h"
#include "enemies/destructorEnemigo.h"
#include "enemies/destructorEnemigoDos.h"
#include "enemies/detectorJugador.h"
#include "enemies/enemigoEstado.h"
#include "enemies/enemyGFX.h"
#include "enemies/escudoBicho.h"
#include "enemies/fachaScript.h"
#include "enemies/gestionBromwel.h"
#include "enemies/gestorSpawners.h"
#include "enemies/gritoSordo.h"
#include "enemies/kortelPracticeMuerte.h"
#include "enemies/movimientoTanque.h"
#include "enemies/muertePorColliderBromwel.h"
#include "enemies/rabano.h"
#include "enemies/rodillo.h"
#include "enemies/ruflo.h"
#include "enemies/teletransporteBromwel.h"
#include "enemies/virusMutadoComportamiento.h"

namespace mx {

// Adds the enemy behaviour classes to the registry passed in, each under a string name, and then
// adds two damage routes to the global DamageRoutes table, which is not part of that registry. The
// names are plain strings, separate from the C++ class names, so renaming a class need not touch
// scene data as long as its string stays. The shared bases SpawnerBordes and Proyectil get no
// entry of their own.
void registerEnemyBehaviours(ComponentRegistry& r) {
    // The generic enemy and the viruses.
    r.add<enemigoEstado>("enemigoEstado");
    r.add<enemyGFX>("enemyGFX");
    r.add<capsuleColiderEnemigo>("capsuleColiderEnemigo");
    // A different class from the one above, told apart only by the capital P, in the string as in
    // the header's file name. Keep the case exact: a lookup or a file system that ignores case
    // would take one for the other.
    r.add<caPsuleColiderEnemigo>("caPsuleColiderEnemigo");
    r.add<bromwelComportamiento>("bromwelComportamiento");
    r.add<virusMutadoComportamiento>("virusMutadoComportamiento");
    r.add<bromwelDania>("bromwelDania");
    r.add<bromwelDamage>("bromwelDamage");
    r.add<bromwelPersigue>("bromwelPersigue");
    r.add<teletransporteBromwel>("teletransporteBromwel");
    r.add<bromwelScript>("bromwelScript");
    // Spawners and waves.
    r.add<EnemySpawner>("EnemySpawner");
    // Has the same base and described fields as EnemySpawner and differs in the timing its
    // constructor hands over: waits start at 10 s here, at 1 s there.
    r.add<EnemySpawnerDos>("EnemySpawnerDos");
    r.add<activadorSpawner>("activadorSpawner");
    r.add<gestorSpawners>("gestorSpawners");
    // Activation and clean-up zones, the practice arena.
    r.add<activadorEnemigos>("activadorEnemigos");
    r.add<activadorArbustos>("activadorArbustos");
    r.add<activadorParticulas>("activadorParticulas");
    r.add<detectorJugador>("detectorJugador");
    r.add<destructorEnemigo>("destructorEnemigo");
    r.add<destructorEnemigoDos>("destructorEnemigoDos");
    r.add<escudoBicho>("escudoBicho");
    r.add<gestionBromwel>("gestionBromwel");
    r.add<muertePorColliderBromwel>("muertePorColliderBromwel");
    r.add<bromwelPracticeMuerte>("bromwelPracticeMuerte");
    r.add<kortelPracticeMuerte>("kortelPracticeMuerte");
    // Walkers and projectiles.
    r.add<ruflo>("ruflo");
    // This one, balaCanon and gritoSordo build on Proyectil, so a change to its flight or removal
    // reaches all three.
    r.add<rabano>("rabano");
    r.add<balaCanon>("balaCanon");
    r.add<gritoSordo>("gritoSordo");
    r.add<fachaScript>("fachaScript");
    // Tanks and rollers.
    r.add<movimientoTanque>("movimientoTanque");
    r.add<rodillo>("rodillo");
    // Damage by tag: the normal virus takes it on "enemigo", the mutated one on "enemigoDos".
    auto& routes = DamageRoutes::global();
    // The second string repeats the name registered above for the same class, so change both
    // together.
    routes.add<bromwelComportamiento>("enemigo", "bromwelComportamiento");
    routes.add<virusMutadoComportamiento>("enemigoDos", "virusMutadoComportamiento");
}

}  // namespace mx
