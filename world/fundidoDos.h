// The quick flash of the boom platform: the same fade as fundido, faster and with no hold.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

/// As fundido, with its own class-wide `instanciaDos` (a scene may hold one of each) and the
/// request flag `hacerFundidoDos`; defaults: `velocidad` 2, `tiempoEspera` 0.
class fundidoDos final : public Behaviour {
public:
    bool hacerFundidoDos = false;
    static inline Handle<fundidoDos> instanciaDos;
    Handle<Image> imagenFundidoDos;
    float velocidad = 2;
    float tiempoEspera = 0;
    float tFundidoDos = 0;

    void onLoad() override;
    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<fundidoDos>& d);

private:
    bool duplicado_ = false;
};

}  // namespace mx
