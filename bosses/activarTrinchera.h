// The trench's rebuilder: brings a broken trench back with 100 health after a set time.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On a separate, always active object. Before its first frame it clears the request and makes
/// `trinchera` active; each frame a request starts one ActivarLaTrinchera and is cleared.
/// ActivarLaTrinchera waits `tiempoActivar` seconds, makes the trench active and sets its health
/// to 100 (whatever its saludStart).
class activarTrinchera final : public Behaviour {
public:
    Handle<SceneObject> trinchera;
    bool activarTrincheraBool = false;
    float tiempoActivar = 0;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<activarTrinchera>& d);

private:
    Sequence ActivarLaTrinchera();
};

}  // namespace mx
