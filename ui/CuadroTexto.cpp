// The news box's open and closed states.
#include "ui/CuadroTexto.h"

#include "shared/BehaviourSupport.h"

namespace mx {

void CuadroTexto::abrir(bool abierto) const {
    setActiveIfSet(miCuadroTexto, abierto);
    setActiveIfSet(yaLoHeLeido, abierto);
    setActiveIfSet(novedadesVersion, !abierto);
    for (const Handle<SceneObject>* b : {&botonA, &botonB, &botonC, &botonD, &botonE, &botonF})
        setActiveIfSet(*b, !abierto);
}

}  // namespace mx
