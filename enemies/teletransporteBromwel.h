// The shield a virus shows for a while after it arrives.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before its first frame makes `miEscudo` active, and `valor` seconds later inactive
/// (Desaparecer).
class teletransporteBromwel final : public Behaviour {
public:
    Handle<SceneObject> miEscudo;
    float valor = 0;

    void onFirstFrame() override;

    static void describe(Describe<teletransporteBromwel>& d);

private:
    Sequence Desaparecer();
};

}  // namespace mx
