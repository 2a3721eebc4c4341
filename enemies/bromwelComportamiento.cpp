// The normal virus's deaths, explosion sound and pickup.
#include "enemies/bromwelComportamiento.h"

#include "core/Engine.h"
#include "core/physics/Collider.h"
#include "enemies/Drops.h"
#include "enemies/VirusSetup.h"

namespace mx {

// Handles the life of a virus that has no partial damage: a hit or a shield contact leads straight
// to a death routine. Each routine starts the sound sequence and the animation, pays the points,
// and schedules two removals, the behaviour first and the object later, so the body can still be
// seen leaping. The handles taken at the first frame serve those steps.
void bromwelComportamiento::onFirstFrame() {
    setUpVirus(*this, miAnimador, miAudio, jugador);
    salud = static_cast<float>(saludStart);
}

void bromwelComportamiento::RecibeDamage(int /*damage*/) {
    // Done before morir so that the dying virus can no longer hurt through this child; a contact
    // with "mataVirus" skips this step.
    if (SceneObject* d = bromwelDana.get()) d->setActive(false);
    morir();
}

void bromwelComportamiento::onAreaEnter(Collider& other) {
    if (other.object().tag() == "mataVirus") morir();
}

void bromwelComportamiento::morir() {
    muriendo_ = true;
    // Immediate, so no further contact reaches this collider while the body leaps.
    removeVirusCollider(*this, true);
    startSequence("Bomba");
    if (Animator* a = miAnimador.get()) a->setTrigger("muerto");
    awardEnemyPoints(DatosJugador.get(), 500);
    engine().destroy(*this);
    virusLeap(*this);
    // The delay leaves the animation and the leap time to show after the behaviour itself has
    // gone.
    engine().destroy(object(), 1.15f);
    SoltarItem();
}

// Repeats the steps of morir instead of calling it, because the collider's removal is timed
// differently and no item is dropped.
void bromwelComportamiento::FuncionEscudo() {
    muriendo_ = true;
    startSequence("Bomba");
    if (Animator* a = miAnimador.get()) a->setTrigger("muerto");
    awardEnemyPoints(DatosJugador.get(), 500);
    engine().destroy(*this);
    // Deferred, so the other side of the contact is still told about it this frame.
    removeVirusCollider(*this, false);
    virusLeap(*this);
    engine().destroy(object(), 1.15f);
}

void bromwelComportamiento::SoltarItem() {
    // The normal virus's third draw favours the power-up.
    dropAt(engine(),
           rollVirusDrop(random(), porcentajeSoltar, porcentajeMoneda, porcentajeSoltar2,
                         itemMoneda, itemPowerUp, itemSalud),
           transform());
}

Sequence bromwelComportamiento::Bomba() {
    const float espera =
        bomba_.playInSequence(*this, "Bomba", sonidoDamage, miAudio.get(), bombaActual);
    // A wait of zero or less ends the sequence without suspending.
    if (espera > 0) co_await waitSeconds(espera);
}

void bromwelComportamiento::describe(Describe<bromwelComportamiento>& d) {
    d.field("saludStart", &bromwelComportamiento::saludStart)
        .field("salud", &bromwelComportamiento::salud)
        .field("damage", &bromwelComportamiento::damage)
        .field("miAnimador", &bromwelComportamiento::miAnimador)
        .field("jugador", &bromwelComportamiento::jugador)
        .field("miAudio", &bromwelComportamiento::miAudio)
        .field("sonidoDamage", &bromwelComportamiento::sonidoDamage)
        .field("bombaActual", &bromwelComportamiento::bombaActual)
        .field("mascara", &bromwelComportamiento::mascara)
        .field("canvasBromwel", &bromwelComportamiento::canvasBromwel)
        .field("misPuntos", &bromwelComportamiento::misPuntos)
        .field("DatosJugador", &bromwelComportamiento::DatosJugador)
        .field("barraSalud", &bromwelComportamiento::barraSalud)
        .field("porcentajeSoltar", &bromwelComportamiento::porcentajeSoltar)
        .field("porcentajeSoltar2", &bromwelComportamiento::porcentajeSoltar2)
        .field("porcentajeMoneda", &bromwelComportamiento::porcentajeMoneda)
        .field("itemMoneda", &bromwelComportamiento::itemMoneda)
        .field("itemSalud", &bromwelComportamiento::itemSalud)
        .field("itemPowerUp", &bromwelComportamiento::itemPowerUp)
        .field("bromwelDana", &bromwelComportamiento::bromwelDana);
    d.op("RecibeDamage", &bromwelComportamiento::RecibeDamage)
        .op("FuncionEscudo", &bromwelComportamiento::FuncionEscudo);
    d.sequence("Bomba", &bromwelComportamiento::Bomba);
}

}  // namespace mx
