// Wakes the two particle effects of a scene by where its object stands.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Every frame, with (x, y) its own object's position: in the first scene (`escena01`)
/// `particulasUno` is active while x < -70 and `particulasDos` while x > 70; in the practice
/// arena (`escenaPractice`, which wins when both are set) while x < -78, and while x > 58 and
/// y > 10.
class activadorParticulas final : public Behaviour {
public:
    Handle<SceneObject> particulasUno;
    Handle<SceneObject> particulasDos;
    bool escena01 = false;
    bool escenaPractice = false;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<activadorParticulas>& d);
};

}  // namespace mx
