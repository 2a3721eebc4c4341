// The game's one lives refill: three lives again, all icons shown.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class redibujarLasVidas final : public Behaviour {
public:
    /// The scene's player back at 3 lives, icons redrawn. Nothing without a player.
    void RedibujarMisVidas();

    static void describe(Describe<redibujarLasVidas>& d);
};

}  // namespace mx
