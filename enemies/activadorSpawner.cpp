// The spawner hold-back.
#include "enemies/activadorSpawner.h"

#include "enemies/Zonas.h"

namespace mx {

// Switches a spawner object off on load, then lets a sequence started at the first frame wait and
// switch it back on.
void activadorSpawner::onLoad() { activarSi(EnemySpawnerDos, false); }

void activadorSpawner::onFirstFrame() { startSequence("ActivarEnemySpawnerDos"); }

Sequence activadorSpawner::ActivarEnemySpawnerDos() {
    activarSi(EnemySpawnerDos, false);
    // The wait is counted from this object's first frame, not from onLoad.
    co_await waitSeconds(valor);
    activarSi(EnemySpawnerDos, true);
}

void activadorSpawner::describe(Describe<activadorSpawner>& d) {
    d.field("EnemySpawnerDos", &activadorSpawner::EnemySpawnerDos)
        .field("valor", &activadorSpawner::valor);
    d.sequence("ActivarEnemySpawnerDos", &activadorSpawner::ActivarEnemySpawnerDos);
}

}  // namespace mx
