// Background music: a list of songs in random order, never the same one twice in a row.
#pragma once

#include <cstdint>
#include <vector>

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/media/ClipChoice.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before the first frame it adds an AudioSource when its object has none, keeps it in
/// `miAudio` and starts `EligeCancion`: a random index of `pistasMusicales` goes to
/// `cancionActual`; a song equal to the clip the source holds makes the sequence start anew
/// at once (same frame) and end, else the song is set on the source and played, and after its
/// length in game time a new `EligeCancion` starts. One is waiting at any time, for as long
/// as the object is active. The source's `output` names the mixer group ("musica").
///
/// Lists the game should not have but may: an empty list plays nothing and ends the
/// choosing; a list whose only distinct song the source already holds plays that song again
/// (it loops); and after a few unlucky re-picks in a row the first other song is taken, so
/// the choice always ends in the frame it started (see ClipChoice).
///
/// Making the object inactive ends the choosing (the pause does so with the scene's music);
/// when it is active again the choosing starts anew with another song, so the music does not
/// stay silent for good after the first pause.
class gestorMusica final : public Behaviour {
public:
    std::vector<ClipRef> pistasMusicales;
    /// Index of the song last picked.
    std::int32_t cancionActual = 0;
    Handle<AudioSource> miAudio;

    void onFirstFrame() override;
    Sequence EligeCancion();

    static void describe(Describe<gestorMusica>& d);

protected:
    void onActiveChanged(bool on) override;

private:
    ClipChoice eleccion_;
    bool eligiendo_ = false;  // the first frame has started the choosing
};

}  // namespace mx
