// Wakes the six bush groups of a large scene by where its object stands.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Every frame, with (x, y) its own object's position, sets all six groups from a table of five
/// bands of y by three columns of x (gruposActivos). Unset groups are skipped.
class activadorArbustos final : public Behaviour {
public:
    Handle<SceneObject> ArbustosGrupo1;
    Handle<SceneObject> ArbustosGrupo2;
    Handle<SceneObject> ArbustosGrupo3;
    Handle<SceneObject> ArbustosGrupo4;
    Handle<SceneObject> ArbustosGrupo5;
    Handle<SceneObject> ArbustosGrupo6;

    void onFirstFrame() override;
    void onFrame() override;

    /// Which of the six groups are active at (x, y): bit i for group i + 1.
    [[nodiscard]] static unsigned gruposActivos(float x, float y);

    static void describe(Describe<activadorArbustos>& d);

private:
    void aplicar(unsigned grupos);
};

}  // namespace mx
