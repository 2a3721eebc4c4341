// The edge spawners' schedule and spawns.
#include "enemies/SpawnerBordes.h"

#include <iostream>

#include "core/Engine.h"
#include "core/media/Camera.h"

namespace mx {

// Runs two spawn chains that keep themselves going: each timer call places one enemy and then
// starts its own timer again with a fresh random wait. Both chains first wait the full
// maxSpawnRateInSeconds, and a third, repeating timer lowers that shared bound, so later waits
// tend to shorten on both edges.
void SpawnerBordes::onFirstFrame() {
    startTimer("SpawnEnemy", maxSpawnRateInSeconds);
    startTimer("SpawnEnemyDos", maxSpawnRateInSeconds);
    startTimer("IncreaseSpawnRate", reglas_.primerAumento, reglas_.intervaloAumento);
}

void SpawnerBordes::crear(Vec3 a, Vec3 b) {
    const Camera* camara = Camera::main(engine());
    const SceneObject* plantilla = EnemyGO.get();
    if (!camara || !plantilla) {
        // The flag is shared by both chains and both causes, so one spawner reports only the first
        // failure it meets.
        if (!sinCamaraAvisado_)
            std::cerr << typeName() << " on '" << object().path() << "': "
                      << (camara ? "EnemyGO is not set"
                                 : "no main camera (a Camera tagged "
                                   "\"MainCamera\")")
                      << "\n";
        sinCamaraAvisado_ = true;
        return;
    }
    const Vec3 va = camara->viewportToWorldPoint(a);
    const Vec3 vb = camara->viewportToWorldPoint(b);
    const float x = random().range(va.x, vb.x);
    engine().copy(*plantilla, Vec3{x, vb.y, 0});
}

// View point (1, 1) is the top right corner, so its height puts this chain on the top edge.
// Rescheduling comes after crear even when that returned early.
void SpawnerBordes::SpawnEnemy() {
    crear({0, 0, 0}, {1, 1, 0});
    ScheduleNextEnemySpawn();
}

void SpawnerBordes::SpawnEnemyDos() {
    crear({1, 1, 0}, {0, 0, 0});
    ScheduleNextEnemySpawnDos();
}

float SpawnerBordes::siguienteEspera() {
    // With a minimum of 1 and a bound of 5 the wait falls between 1 and 5.
    const float m = maxSpawnRateInSeconds;
    return m > reglas_.esperaMinima ? random().range(reglas_.esperaMinima, m)
                                    : reglas_.esperaMinima;
}

void SpawnerBordes::ScheduleNextEnemySpawn() { startTimer("SpawnEnemy", siguienteEspera()); }

void SpawnerBordes::ScheduleNextEnemySpawnDos() { startTimer("SpawnEnemyDos", siguienteEspera()); }

void SpawnerBordes::IncreaseSpawnRate() {
    // From 5 with a limit of 1, the fourth run reaches 1 and stops the timer.
    if (maxSpawnRateInSeconds > reglas_.limiteInferior) maxSpawnRateInSeconds -= 1;
    if (maxSpawnRateInSeconds == reglas_.limiteInferior) stopTimer("IncreaseSpawnRate");
}

}  // namespace mx
