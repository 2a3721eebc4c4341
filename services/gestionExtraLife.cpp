// The extra-life panel's show/hide cycle and the picture's four flashes.
#include "services/gestionExtraLife.h"

#include "core/media/AudioSource.h"
#include "shared/BehaviourSupport.h"

namespace mx {

namespace {
// Runs two sequences side by side: an outer one that shows and hides the panel with its picture
// and restarts itself, and an inner one, started at each showing, that blinks the picture with a
// sound. Both act on the same two objects, so their timings have to be chosen together.
constexpr const char* kName = "gestionExtraLife";
constexpr int kFlashes = 4;
}  // namespace

void gestionExtraLife::onFirstFrame() {
    checkSet(*this, kName, extraLife, "extraLife");
    checkSet(*this, kName, imagen, "imagen");
    showBoth(false);
    startSequence("EncendidosApagados");
}

void gestionExtraLife::showBoth(bool on) {
    setActiveIfSet(extraLife, on);
    setActiveIfSet(imagen, on);
}

Sequence gestionExtraLife::EncendidosApagados() {
    co_await waitSeconds(valor);
    showBoth(true);
    // The flashes run alongside the next wait. With `valor` 10 and `valorDos` 0.5, the panel shows
    // at 10 s, the flashes close it at about 13.5 s, and the next showing comes at about 30 s.
    startSequence("GestionImagen");
    co_await waitSeconds(valor);
    showBoth(false);
    startSequence("EncendidosApagados");
}

void gestionExtraLife::Destello() {
    setActiveIfSet(imagen, true);
    if (AudioSource* audio = get<AudioSource>())
        audio->playOneShot(sonidoExtralife);
    else if (!sinAudioAvisado_) {
        // Remembered so that a missing source is reported once, not at each flash.
        sinAudioAvisado_ = true;
        reportSetupFault(*this, kName, "the object has no AudioSource");
    }
}

Sequence gestionExtraLife::GestionImagen() {
    for (int i = 0; i < kFlashes; ++i) {
        Destello();
        co_await waitSeconds(valorDos);
        // The last flash skips its dark step, as showBoth(false) ends it: four lit and three dark
        // steps make seven waits.
        if (i + 1 == kFlashes) break;
        setActiveIfSet(imagen, false);
        co_await waitSeconds(valorDos);
    }
    showBoth(false);
}

void gestionExtraLife::describe(Describe<gestionExtraLife>& d) {
    d.field("valor", &gestionExtraLife::valor)
        .field("valorDos", &gestionExtraLife::valorDos)
        .field("extraLife", &gestionExtraLife::extraLife)
        .field("imagen", &gestionExtraLife::imagen)
        .field("sonidoExtralife", &gestionExtraLife::sonidoExtralife);
    d.sequence("EncendidosApagados", &gestionExtraLife::EncendidosApagados)
        .sequence("GestionImagen", &gestionExtraLife::GestionImagen);
}

}  // namespace mx
