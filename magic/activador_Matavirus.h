// A lighter virus-killer: the shield and its own sixteen pictures for five seconds, once.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "magic/Gmagias.h"

namespace mx {

/// Before its first frame it finds "jugador/mataVirus" (which must be active then), stores it in
/// `mataVirus` and hides it and the sixteen pictures. ActivarMataVirus shows the shield and runs
/// the picture timetable; Finalizar, 5 s later, hides the shield, the pictures and this
/// behaviour's own object, which stays spent until something makes it active again. It neither
/// freezes nor protects the player, and touches neither the magic button nor the camera.
class activador_Matavirus final : public Behaviour,
                                  public Gmagias,
                                  public GmagiasSequences<activador_Matavirus> {
public:
    Handle<SceneObject> mataVirus;

    void onFirstFrame() override;
    void ActivarMataVirus();

    static void describe(Describe<activador_Matavirus>& d);

private:
    Sequence Finalizar();
};

}  // namespace mx
