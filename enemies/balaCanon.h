// The enemy cannon ball: flies straight, faster as the player's points grow, hurts the player.
#pragma once

#include "enemies/ProyectilEnemigo.h"

namespace mx {

/// Shooters copy it from a shot template whose rotation aims it. Its burst removes its
/// capsule collider. `fuerzaEmpuje` is not read.
class balaCanon final : public ProyectilEnemigo {
public:
    balaCanon() : ProyectilEnemigo(Forma::Capsula) {}

    static void describe(Describe<balaCanon>& d) { describeEnemigo(d); }
};

}  // namespace mx
