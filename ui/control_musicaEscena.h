// Silences the scene's music for five seconds on request.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// GestionMusica disables this object's AudioSource (the music stops) and starts
/// `PararYReanudarMusica`, which enables it again 5 s of game time later. Each call starts
/// its own: two calls 2 s apart bring the music back 5 s after the first, and the second
/// enables an already enabled source 2 s later.
class control_musicaEscena final : public Behaviour {
public:
    void GestionMusica();
    Sequence PararYReanudarMusica();

    static void describe(Describe<control_musicaEscena>& d);
};

}  // namespace mx
