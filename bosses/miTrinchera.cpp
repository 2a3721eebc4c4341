// The trench's hits, break, pickup and disappearance.
#include "bosses/miTrinchera.h"

#include "bosses/activarTrinchera.h"
#include "core/Engine.h"
#include "enemies/Drops.h"

namespace mx {

// Turns hits into lost health and, once health is at 0 or less, into a break. RecibeDamage calls
// Muerte, which starts the delayed deactivation and then rolls the drop at the trench's own place.
// The sequence ends by setting a flag on another object, as this one is inactive by then. Health
// is filled from saludStart here, so a scene value in salud lasts only until this runs.
void miTrinchera::onFirstFrame() {
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
    salud = saludStart;
}

void miTrinchera::RecibeDamage(int amount) {
    if (Animator* a = miAnimador.get()) a->setTrigger("damage");
    // With 100 health, a hit of 60 leaves 40 and the next leaves -20 and breaks it; a third still
    // fires the trigger but returns here.
    if (salud < 0) return;
    salud = subtractClamped(salud, amount);
    if (AudioSource* a = miAudio.get()) a->playOneShot(sonidoCaja);
    if (salud <= 0) Muerte();
}

void miTrinchera::Muerte() {
    if (Animator* a = miAnimador.get()) a->setTrigger("muerte");
    startSequence("DesactivarObjeto");
    SoltarItem();
}

void miTrinchera::SoltarItem() {
    dropAt(engine(), rollDrop(random(), porcentajeSoltar, porcentajeMoneda, itemMoneda, itemSalud),
           transform());
}

Sequence miTrinchera::DesactivarObjeto() {
    co_await waitSeconds(0.5f);
    // No wait may come between this and the request below: deactivation ends the object's waiting
    // sequences, so the request would never be sent.
    object().setActive(false);
    if (SceneObject* o = activarTrincheraGameObject.get())
        if (auto* r = o->get<activarTrinchera>()) r->activarTrincheraBool = true;
}

void miTrinchera::describe(Describe<miTrinchera>& d) {
    d.field("salud", &miTrinchera::salud)
        .field("saludStart", &miTrinchera::saludStart)
        .field("damage", &miTrinchera::damage)
        .field("miAnimador", &miTrinchera::miAnimador)
        .field("miAudio", &miTrinchera::miAudio)
        .field("sonidoCaja", &miTrinchera::sonidoCaja)
        .field("activarTrincheraGameObject", &miTrinchera::activarTrincheraGameObject)
        .field("porcentajeSoltar", &miTrinchera::porcentajeSoltar)
        .field("porcentajeMoneda", &miTrinchera::porcentajeMoneda)
        .field("itemSalud", &miTrinchera::itemSalud)
        .field("itemMoneda", &miTrinchera::itemMoneda);
    d.op("RecibeDamage", &miTrinchera::RecibeDamage).op("Muerte", &miTrinchera::Muerte);
    d.sequence("DesactivarObjeto", &miTrinchera::DesactivarObjeto);
}

}  // namespace mx
