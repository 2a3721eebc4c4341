// Spawner of enemies at the top and bottom edges of the main camera's view, about one every ten
// seconds on each edge.
#pragma once

#include "enemies/SpawnerBordes.h"

namespace mx {

/// Slow: waits of 10 s to M on each edge (never below 10 s), M falling from 10 by
/// one after 60 s and then every 180 s down to 5.
class EnemySpawnerDos final : public SpawnerBordes {
public:
    EnemySpawnerDos() : SpawnerBordes({10, 5, 60, 180}, 10) {}

    static void describe(Describe<EnemySpawnerDos>& d) { describeSpawner(d); }
};

}  // namespace mx
