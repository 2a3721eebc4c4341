// Menu buttons and the two volume sliders: mixer parameters, quitting, loading a level.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// The sliders set `miAudioMixer`, the game's one audio mixer by default (null: they do
/// nothing). The two volume operations are crossed on purpose: ControlVolumenMusica sets
/// "volEfectos" and ControlVolumenEfectos sets "volMusica". The menu scenes rely on that: the
/// slider labelled music is bound to ControlVolumenEfectos, the one labelled effects to
/// ControlVolumenMusica. The value goes to the mixer as it is (dB, the slider's range decides)
/// and is never stored, so each start has the mixer's defaults.
class gestionMenu final : public Behaviour {
public:
    MixerRef miAudioMixer;

    void ControlVolumenMusica(float _valorMusica);
    void ControlVolumenEfectos(float _valorEfectos);
    /// Quits the application.
    void BotonQuitar();
    /// Loads the scene of build index `_nivelParam` (at the end of the frame).
    void CargaNivel(std::int32_t _nivelParam);

    static void describe(Describe<gestionMenu>& d);
};

}  // namespace mx
