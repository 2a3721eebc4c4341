// The menu's level select: one of ten versions of the level list, chosen by the run's points.
#pragma once

#include <cstdint>
#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"

namespace mx {

/// Before its first frame copies the record's points into `misPuntos` and shows the level list
/// of their band: `nivel10` below `valor1`, `nivel9` from `valor1` to below `valor2`, ...,
/// `nivel1` from `valor9` up; the other nine are hidden. Points equal to a threshold fall in
/// the band above it. Thresholds that do not ascend are applied band by band in that order,
/// the last band that holds winning; when none holds, the lists keep their flags. The choice
/// is made once per load of the scene.
class gestorNiveles final : public Behaviour {
public:
    Handle<SceneObject> nivel1, nivel2, nivel3, nivel4, nivel5, nivel6, nivel7, nivel8, nivel9,
        nivel10;
    std::shared_ptr<Brisko> DatosJugador;
    std::int32_t misPuntos = 0;
    std::int32_t valor1 = 0, valor2 = 0, valor3 = 0, valor4 = 0, valor5 = 0, valor6 = 0, valor7 = 0,
                 valor8 = 0, valor9 = 0;

    void onFirstFrame() override;

    static void describe(Describe<gestorNiveles>& d);
};

}  // namespace mx
