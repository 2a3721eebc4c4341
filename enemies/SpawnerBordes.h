// What the two edge spawners share: two independent chains of spawns, one on the top and one on
// the bottom edge of the main camera's view, and a bound on the wait that falls over time.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// The timing rules that tell the two spawners apart.
struct ReglasSpawner {
    /// Shortest wait between two enemies on one edge; also the wait while M is at or below it.
    float esperaMinima;
    /// M never falls below this; reaching it exactly stops the decrease.
    float limiteInferior;
    /// First run and interval of IncreaseSpawnRate.
    float primerAumento;
    float intervaloAumento;
};

/// Base of EnemySpawner and EnemySpawnerDos (not registered itself). The schedule starts at the
/// object's first frame, that is when it is first active; named timers then keep it going
/// while the object is inactive. Without a main camera a spawn is reported on standard error
/// and skipped, and the chain goes on.
class SpawnerBordes : public Behaviour {
public:
    TemplateRef EnemyGO;
    float maxSpawnRateInSeconds;

    void onFirstFrame() override;

protected:
    SpawnerBordes(ReglasSpawner reglas, float maxInicial)
        : maxSpawnRateInSeconds(maxInicial), reglas_(reglas) {}

    void SpawnEnemy();
    void SpawnEnemyDos();
    void ScheduleNextEnemySpawn();
    void ScheduleNextEnemySpawnDos();
    void IncreaseSpawnRate();

    template <class T>
    static void describeSpawner(Describe<T>& d) {
        d.field("EnemyGO", static_cast<TemplateRef T::*>(&T::EnemyGO))
            .field("maxSpawnRateInSeconds", static_cast<float T::*>(&T::maxSpawnRateInSeconds));
        d.timer("SpawnEnemy", &T::SpawnEnemy)
            .timer("SpawnEnemyDos", &T::SpawnEnemyDos)
            .timer("IncreaseSpawnRate", &T::IncreaseSpawnRate);
    }

private:
    /// One enemy at a random x between the view points `a` and `b`, at the height of `b`.
    void crear(Vec3 a, Vec3 b);
    [[nodiscard]] float siguienteEspera();

    ReglasSpawner reglas_;
    bool sinCamaraAvisado_ = false;
};

}  // namespace mx
