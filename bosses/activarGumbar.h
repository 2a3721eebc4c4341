// The shooting boss's companion: shows the boss at the start and brings it back a set time
// after each death.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On a separate object that stays active. Before its first frame it clears the request and
/// makes `gumbar` active; each frame a request (set by the boss 0.5 s after its death) starts
/// ActivarLaTrinchera and is cleared. ActivarLaTrinchera waits `tiempoActivar` seconds, makes
/// the boss active where it was left and gives it back its full health and a full bar. The
/// boss's own set-up does not run again.
class activarGumbar final : public Behaviour {
public:
    Handle<SceneObject> gumbar;
    bool activarGumbarBool = false;
    float tiempoActivar = 0;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<activarGumbar>& d);

private:
    Sequence ActivarLaTrinchera();
};

}  // namespace mx
