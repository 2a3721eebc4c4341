// What the practice virus and the practice stick boss share: leaving the practice box replaces
// the object by a copy of itself at its respawn point.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Base of bromwelPracticeMuerte and kortelPracticeMuerte (not registered itself). Every frame:
/// above or below the box (y < -25 or y > 28) the object is copied whole to `misCoordenadas`,
/// unturned, and destroyed at the end of the frame; then, in the same frame, left or right of
/// it (x < -26 or x > 75) the same again, so leaving through a corner makes two copies.
class ReaparicionPractica : public Behaviour {
public:
    /// The respawn point.
    Vec3 misCoordenadas{0, 0, 0};
    /// True only while a copy is being made (so the copy starts with it set, until its own
    /// first frame).
    bool instanciar = false;

    void onFrame() override;

protected:
    explicit ReaparicionPractica(const char* nombre) : nombre_(nombre) {}
    /// Finds the active object named after this behaviour's practice enemy.
    void buscar(Handle<SceneObject>& campo);

private:
    void reaparecer();
    const char* nombre_;
};

}  // namespace mx
