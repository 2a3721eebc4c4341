// The billboard character's rotating signs while the player is near.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before its first frame it hides the three signs. A "Player" entering its trigger area starts
/// CartelesElFustino and plays `pedid` on the player: Uno shows, then every 3 s, twelve times,
/// the shown sign gives way to the next (Uno, Dos, Tres, Uno...), ending at 36 s with Uno shown.
/// Leaving hides all three; a running rotation is not stopped and shows its next sign at its
/// next step, and a new entry starts a further rotation beside it.
class elFustinoScript final : public Behaviour {
public:
    Handle<SceneObject> fustinoUno;
    Handle<SceneObject> fustinoDos;
    Handle<SceneObject> fustinoTres;
    ClipRef pedid;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;
    void onAreaLeave(Collider& other) override;

    static void describe(Describe<elFustinoScript>& d);

private:
    Sequence CartelesElFustino();
    void hideAll();
};

}  // namespace mx
