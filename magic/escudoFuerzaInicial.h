// The start-of-scene force shield: on from 2.5 s to 7.5 s after the scene's first frame.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// As escudoFuerza, but it switches itself: before its first frame it starts
/// DeshabilitarComponentes (the collider and sprite stay as the scene set them), which waits
/// 2.5 s, switches them on, waits 5 s and switches them off.
class escudoFuerzaInicial final : public Behaviour {
public:
    std::int32_t damage = 0;
    float fuerzaEmpuje = 0;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<escudoFuerzaInicial>& d);

private:
    Sequence DeshabilitarComponentes();
};

}  // namespace mx
