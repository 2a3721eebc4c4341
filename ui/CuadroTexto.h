// The fields the news box's open and close buttons share, and the one switch they both make.
#pragma once

#include <utility>

#include "core/object/Handle.h"
#include "core/object/Registry.h"
#include "core/object/SceneObject.h"

namespace mx {

/// The news box, its opening and closing buttons and the six menu buttons it covers.
struct CuadroTexto {
    Handle<SceneObject> miCuadroTexto;
    Handle<SceneObject> novedadesVersion;
    Handle<SceneObject> yaLoHeLeido;
    Handle<SceneObject> botonA, botonB, botonC, botonD, botonE, botonF;

    /// Open: the box and its close button show, the news button and the menu buttons hide;
    /// closed the other way round. Unset references are skipped.
    void abrir(bool abierto) const;

    template <class T>
    static void describeFields(Describe<T>& d) {
        using Campo = Handle<SceneObject> T::*;
        const std::pair<const char*, Campo> campos[] = {
            {"miCuadroTexto", &T::miCuadroTexto},
            {"novedadesVersion", &T::novedadesVersion},
            {"yaLoHeLeido", &T::yaLoHeLeido},
            {"botonA", &T::botonA},
            {"botonB", &T::botonB},
            {"botonC", &T::botonC},
            {"botonD", &T::botonD},
            {"botonE", &T::botonE},
            {"botonF", &T::botonF},
        };
        for (const auto& [nombre, campo] : campos) d.field(nombre, campo);
    }
};

}  // namespace mx
