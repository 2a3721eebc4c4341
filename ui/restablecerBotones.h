// Closes the news box and brings the menu buttons back.
#pragma once

#include "core/object/Behaviour.h"
#include "ui/CuadroTexto.h"

namespace mx {

/// OcultarCuadroTexto hides `miCuadroTexto` and `yaLoHeLeido` and shows `novedadesVersion`
/// and `botonA`..`botonF`.
class restablecerBotones final : public Behaviour, public CuadroTexto {
public:
    void OcultarCuadroTexto() { abrir(false); }
    static void describe(Describe<restablecerBotones>& d) {
        describeFields(d);
        d.op("OcultarCuadroTexto", &restablecerBotones::OcultarCuadroTexto);
    }
};

}  // namespace mx
