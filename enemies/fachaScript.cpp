// The character's answer to radish hits.
#include "enemies/fachaScript.h"

#include "core/physics/Collider.h"
#include "enemies/Zonas.h"

namespace mx {

void fachaScript::onFirstFrame() {
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
    // Hides the text whatever state the scene left it in, so it first appears with a hit.
    activarSi(texto, false);
}

void fachaScript::onAreaEnter(Collider& other) {
    if (other.object().tag() != "rabano") return;
    if (Animator* a = miAnimador.get()) a->setTrigger("damage");
    if (AudioSource* s = miAudio.get()) s->playOneShot(sonidoDamage);
    // Each hit starts its own run: with hits at 0 s and 3 s, the text is hidden at 5 s and the
    // second run hides it again at 8 s.
    startSequence("MostrarTexto");
}

Sequence fachaScript::MostrarTexto() {
    activarSi(texto, true);
    co_await waitSeconds(5.0f);
    activarSi(texto, false);
}

void fachaScript::describe(Describe<fachaScript>& d) {
    d.field("miAnimador", &fachaScript::miAnimador)
        .field("miAudio", &fachaScript::miAudio)
        .field("sonidoDamage", &fachaScript::sonidoDamage)
        .field("texto", &fachaScript::texto);
    // startSequence finds the sequence by this name, so both strings must match.
    d.sequence("MostrarTexto", &fachaScript::MostrarTexto);
}

}  // namespace mx
