// The connectivity check that repeats: the device's reachability when the object starts and
// every 20 s after; without a network it shows a notice and quits after a delay.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Any reachability but none counts as internet ("Hay internet"). Without it: "No hay
/// Internet, quito el juego", `noHayInternet` shows and the timer `NoHayInternet` hides it and
/// quits `tiempoNoHayInternet` seconds later; each failed check schedules one more such timer.
/// The 20 s cycle (`ComprobacionInternet`) counts game time and ends when the object goes
/// inactive; quit timers already scheduled still fire.
class checkInternet final : public Behaviour {
public:
    static constexpr float kIntervalo = 20.0f;

    Handle<SceneObject> noHayInternet;
    float tiempoNoHayInternet = 0;

    void onFirstFrame() override;
    Sequence ComprobacionInternet();
    void NoHayInternet();

    static void describe(Describe<checkInternet>& d);

private:
    void Comprobar();
};

}  // namespace mx
