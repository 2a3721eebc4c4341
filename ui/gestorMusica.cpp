// Random music without repeats.
#include "ui/gestorMusica.h"

namespace mx {

// Runs the music as a chain of short sequences: each picks a song, plays it, waits out its length
// and starts its successor. The chain is started here and again on re-activation.
void gestorMusica::onFirstFrame() {
    AudioSource* audio = get<AudioSource>();
    if (!audio) audio = &object().add<AudioSource>();
    miAudio = handleOf(audio);
    eligiendo_ = true;
    startSequence("EligeCancion");
}

void gestorMusica::onActiveChanged(bool on) {
    // eligiendo_ keeps an activation before the first frame from choosing while miAudio is still
    // unset; the count keeps a second chain from starting beside a live one.
    if (on && eligiendo_ && runningSequences("EligeCancion") == 0) startSequence("EligeCancion");
}

Sequence gestorMusica::EligeCancion() {
    AudioSource* audio = miAudio.get();
    const ClipChoice::Result r = eleccion_.pick(random(), pistasMusicales, audio, cancionActual);
    if (r == ClipChoice::Result::Nothing) co_return;
    if (r == ClipChoice::Result::Repick) {
        startSequence("EligeCancion");
        co_return;
    }
    const ClipRef cancion = pistasMusicales[static_cast<std::size_t>(cancionActual)];
    audio->setClip(cancion);
    audio->play();
    // A null song waits 0 s.
    co_await waitSeconds(cancion ? cancion->length : 0.0f);
    startSequence("EligeCancion");
}

void gestorMusica::describe(Describe<gestorMusica>& d) {
    d.field("pistasMusicales", &gestorMusica::pistasMusicales)
        .field("cancionActual", &gestorMusica::cancionActual)
        .field("miAudio", &gestorMusica::miAudio);
    d.sequence("EligeCancion", &gestorMusica::EligeCancion);
}

}  // namespace mx
