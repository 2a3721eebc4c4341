// The enemy shout: flies straight, faster as the player's points grow, hurts the player.
#pragma once

#include "enemies/ProyectilEnemigo.h"

namespace mx {

/// Shooters copy it from a shot template whose rotation aims it. Its burst removes its
/// circle collider. `fuerzaEmpuje` is not read.
class gritoSordo final : public ProyectilEnemigo {
public:
    gritoSordo() : ProyectilEnemigo(Forma::Circulo) {}

    static void describe(Describe<gritoSordo>& d) { describeEnemigo(d); }
};

}  // namespace mx
