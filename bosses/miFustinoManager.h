// The billboard character's sign for the player's points.
#pragma once

#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"

namespace mx {

/// MostrarFustino shows one sign by the record's points (up to 4,500 beginner, to 9,000 medium,
/// above that expert), hides the other two and schedules RestaurarOcultar, which hides all
/// three `tiempoOcultar` s later. Each call schedules its own: the first one's timer hides
/// whatever a later call showed.
class miFustinoManager final : public Behaviour {
public:
    Handle<SceneObject> fustinoBeginner;
    Handle<SceneObject> fustinoMedium;
    Handle<SceneObject> fustinoExpert;
    std::shared_ptr<Brisko> DatosJugador;
    float tiempoOcultar = 0;

    void MostrarFustino();
    void RestaurarOcultar();

    static void describe(Describe<miFustinoManager>& d);

private:
    void showOnly(const Handle<SceneObject>* which);
};

}  // namespace mx
