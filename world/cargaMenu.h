// The timed start scene's switch: build index 1, 12 s after it starts.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before its first frame starts the named timer `Cargar` for 12 s of game time; `Cargar`
/// loads the scene at build index 1. Nothing cancels it; leaving the scene earlier ends it.
class cargaMenu final : public Behaviour {
public:
    static constexpr float kEspera = 12;

    void onFirstFrame() override;
    void Cargar();

    static void describe(Describe<cargaMenu>& d);
};

}  // namespace mx
