// A trench spawner: creates a trench from its template 5 s after its first frame.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before its first frame it starts InstanciarTrinchera, which waits 5 s and creates
/// `trincheraPrefab` at the spawner's position with no rotation. While `instanciarTrinchera` is
/// true every frame starts one more (nothing clears it): scenes leave it false.
class spawneadorTrinchera final : public Behaviour {
public:
    TemplateRef trincheraPrefab;
    bool instanciarTrinchera = false;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<spawneadorTrinchera>& d);

private:
    Sequence InstanciarTrinchera();
};

}  // namespace mx
