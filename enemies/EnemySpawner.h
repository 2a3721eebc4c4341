// Spawner of enemies at the top and bottom edges of the main camera's view, down to one a second on
// each edge.
#pragma once

#include "enemies/SpawnerBordes.h"

namespace mx {

/// Fast: waits of 1 s to M on each edge, M falling by one a minute from 5 (the first
/// decrease at once) down to 1.
class EnemySpawner final : public SpawnerBordes {
public:
    EnemySpawner() : SpawnerBordes({1, 1, 0, 60}, 5) {}

    static void describe(Describe<EnemySpawner>& d) { describeSpawner(d); }
};

}  // namespace mx
