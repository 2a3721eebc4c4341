// The stick boss's strike.
#include "bosses/kortelDania.h"

#include "core/media/Animator.h"
#include "core/physics/Collider.h"
#include "enemies/PlayerHit.h"

namespace mx {

// Turns a player's contact with the hit area into a strike: the boss's animation, a sound from
// this object, then the push and the damage.
void kortelDania::onFirstFrame() { miAudio = handleOf(get<AudioSource>()); }

void kortelDania::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    // The animator sits on the boss, not on this child; if the handle is empty, the sound and the
    // hit still follow.
    if (SceneObject* k = kortel.get())
        if (Animator* a = k->get<Animator>()) a->setTrigger("ataque");
    if (AudioSource* a = miAudio.get()) a->playOneShot(sonidoAtaque);
    hitPlayer(other, fuerzaEmpuje, damage);
}

void kortelDania::describe(Describe<kortelDania>& d) {
    d.field("fuerzaEmpuje", &kortelDania::fuerzaEmpuje)
        .field("damage", &kortelDania::damage)
        .field("kortel", &kortelDania::kortel)
        .field("miAudio", &kortelDania::miAudio)
        .field("sonidoAtaque", &kortelDania::sonidoAtaque);
}

}  // namespace mx
