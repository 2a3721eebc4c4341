// Holds a spawner object back for a set time after the scene starts.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Makes `EnemySpawnerDos` (any spawner object) inactive and active again `valor` seconds after
/// the start, so that the spawners on it only begin their schedules then. The object is already
/// made inactive when the scene wakes, before any first frame, so a spawner on it never starts
/// early whichever behaviour the engine starts first.
class activadorSpawner final : public Behaviour {
public:
    Handle<SceneObject> EnemySpawnerDos;
    float valor = 0;

    void onLoad() override;
    void onFirstFrame() override;

    static void describe(Describe<activadorSpawner>& d);

private:
    Sequence ActivarEnemySpawnerDos();
};

}  // namespace mx
