// The bar doors' animations and colliders.
#include "world/gestorPortales.h"

#include "core/physics/BoxCollider.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Drives the animators and box colliders of eight doors. The first frame fills the animator
// handles from the doors and disables the animators; the public methods then either fire one
// trigger on all doors or start a sequence by its registered name. AccionColiderPortalesPrevio
// leads to the one step that enables the animators, while the cycle behind DesactivarColiders
// disables them partway and does not enable them itself, so it relies on that call having come
// before. Empty handles are skipped when triggers and switches are applied.
std::array<Handle<SceneObject>*, 8> gestorPortales::puertas() {
    return {&nuevoPortal1, &nuevoPortal2, &nuevoPortal3, &nuevoPortal4,
            &nuevoPortal5, &nuevoPortal6, &nuevoPortal7, &nuevoPortal8};
}

// Index i must mean the same door here and in puertas(), since onFirstFrame() pairs the two arrays
// by index. The entries point at the members themselves, so assigning through them fills the
// fields.
std::array<Handle<Animator>*, 8> gestorPortales::animadores() {
    return {&miAnimador1, &miAnimador2, &miAnimador3, &miAnimador4,
            &miAnimador5, &miAnimador6, &miAnimador7, &miAnimador8};
}

void gestorPortales::onFirstFrame() {
    const auto p = puertas();
    const auto a = animadores();
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Field names count from 1, so index 0 is reported as nuevoPortal1.
        const std::string campo = "nuevoPortal" + std::to_string(i + 1);
        SceneObject* puerta = p[i]->get();
        if (!puerta) {
            avisar(*this, campo + " is not set");
            // An unset door leaves its animator handle as it was, and the remaining doors are
            // still set up.
            continue;
        }
        *a[i] = handleOf(puerta->get<Animator>());
        if (a[i]->empty()) avisar(*this, campo + " '" + puerta->path() + "' has no Animator");
        // The collider is only checked here, not kept: coliders() looks it up again on each call.
        if (!puerta->get<BoxCollider>())
            avisar(*this, campo + " '" + puerta->path() + "' has no BoxCollider");
    }
    // Has to follow the loop, because it reaches the animators through the handles filled there.
    animadoresActivos(false);
}

void gestorPortales::disparar(const std::string& trigger) {
    for (Handle<Animator>* a : animadores())
        if (Animator* an = a->get()) an->setTrigger(trigger);
}

void gestorPortales::animadoresActivos(bool on) {
    for (Handle<Animator>* a : animadores())
        if (Animator* an = a->get()) an->setEnabled(on);
}

void gestorPortales::coliders(bool on) {
    for (Handle<SceneObject>* p : puertas())
        if (SceneObject* puerta = p->get())
            if (BoxCollider* c = puerta->get<BoxCollider>()) c->setEnabled(on);
}

void gestorPortales::AbriendoBares() { disparar("abierto"); }

void gestorPortales::AnimacionAntesTeletransporte() { startSequence("AntesDelTeletransporte"); }

void gestorPortales::AccionColiderPortalesPrevio() { startSequence("ColiderPortalesPrevio"); }

void gestorPortales::DesactivarColiders() { startSequence("AccionColiders"); }

void gestorPortales::CerrandoBares() { disparar("cerradoDelTodo"); }

Sequence gestorPortales::AntesDelTeletransporte() {
    disparar("abierto");
    // Nothing is awaited, but without a co_return the body would not be a coroutine and would have
    // to return a Sequence itself.
    co_return;
}

Sequence gestorPortales::ColiderPortalesPrevio() {
    animadoresActivos(true);
    co_return;
}

// With valor3 at 4, a cycle begun at 10 s stops the animators at 12.5 s and turns the colliders
// back on at 16.5 s.
Sequence gestorPortales::AccionColiders() {
    coliders(false);
    disparar("abierto");
    disparar("cerrado");
    disparar("cerradoDelTodo");
    co_await waitSeconds(kAnimacionCiclo);
    animadoresActivos(false);
    co_await waitSeconds(valor3);
    coliders(true);
}

// The names given to sequence() are the strings the public methods pass to startSequence(), so
// renaming one means changing both places.
void gestorPortales::describe(Describe<gestorPortales>& d) {
    d.field("nuevoPortal1", &gestorPortales::nuevoPortal1)
        .field("nuevoPortal2", &gestorPortales::nuevoPortal2)
        .field("nuevoPortal3", &gestorPortales::nuevoPortal3)
        .field("nuevoPortal4", &gestorPortales::nuevoPortal4)
        .field("nuevoPortal5", &gestorPortales::nuevoPortal5)
        .field("nuevoPortal6", &gestorPortales::nuevoPortal6)
        .field("nuevoPortal7", &gestorPortales::nuevoPortal7)
        .field("nuevoPortal8", &gestorPortales::nuevoPortal8)
        .field("miAnimador1", &gestorPortales::miAnimador1)
        .field("miAnimador2", &gestorPortales::miAnimador2)
        .field("miAnimador3", &gestorPortales::miAnimador3)
        .field("miAnimador4", &gestorPortales::miAnimador4)
        .field("miAnimador5", &gestorPortales::miAnimador5)
        .field("miAnimador6", &gestorPortales::miAnimador6)
        .field("miAnimador7", &gestorPortales::miAnimador7)
        .field("miAnimador8", &gestorPortales::miAnimador8)
        .field("valor", &gestorPortales::valor)
        .field("valor2", &gestorPortales::valor2)
        .field("valor3", &gestorPortales::valor3)
        .op("AbriendoBares", &gestorPortales::AbriendoBares)
        .op("AnimacionAntesTeletransporte", &gestorPortales::AnimacionAntesTeletransporte)
        .op("AccionColiderPortalesPrevio", &gestorPortales::AccionColiderPortalesPrevio)
        .op("DesactivarColiders", &gestorPortales::DesactivarColiders)
        .op("CerrandoBares", &gestorPortales::CerrandoBares)
        .sequence("AntesDelTeletransporte", &gestorPortales::AntesDelTeletransporte)
        .sequence("ColiderPortalesPrevio", &gestorPortales::ColiderPortalesPrevio)
        .sequence("AccionColiders", &gestorPortales::AccionColiders);
}

}  // namespace mx
