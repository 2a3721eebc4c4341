// Opens the box with the news of the version over the menu buttons.
#pragma once

#include "core/object/Behaviour.h"
#include "ui/CuadroTexto.h"

namespace mx {

/// MostrarCuadroTexto shows `miCuadroTexto` and `yaLoHeLeido` and hides `novedadesVersion`
/// and `botonA`..`botonF`.
class elCuadroTexto final : public Behaviour, public CuadroTexto {
public:
    void MostrarCuadroTexto() { abrir(true); }
    static void describe(Describe<elCuadroTexto>& d) {
        describeFields(d);
        d.op("MostrarCuadroTexto", &elCuadroTexto::MostrarCuadroTexto);
    }
};

}  // namespace mx
