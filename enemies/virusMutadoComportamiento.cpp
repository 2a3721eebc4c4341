// The mutated virus's hits, deaths, facing, sounds and pickups.
#include "enemies/virusMutadoComportamiento.h"

#include "core/Engine.h"
#include "core/physics/Collider.h"
#include "enemies/Drops.h"
#include "enemies/VirusSetup.h"

namespace mx {

void virusMutadoComportamiento::onFirstFrame() {
    setUpVirus(*this, miAnimador, miAudio, jugador);
    salud = static_cast<float>(saludStart);
}

namespace {

/// Sets world Euler angles, leaving a transform that already has them untouched (a body is
/// then not moved to its own pose again).
void turnTo(Transform& t, const Vec3& angles) {
    if (glm::length(t.eulerAngles() - angles) > 1e-3f) t.setEulerAngles(angles);
}

}  // namespace

void virusMutadoComportamiento::onFrame() {
    const SceneObject* p = jugador.get();
    if (!p) return;
    const float x = transform().position().x, px = p->transform().position().x;
    if (x > px + 2)
        turnTo(transform(), {0, 0, 0});
    else if (x < px - 2)
        turnTo(transform(), {0, 180, 0});
    else
        return;
    // The bar is set back to no turn in world terms, so it never shows mirrored.
    if (SceneObject* c = canvasVirusMutado.get()) turnTo(c->transform(), {0, 0, 0});
}

void virusMutadoComportamiento::RecibeDamage(int amount) {
    if (Animator* a = miAnimador.get()) a->setTrigger("damage");
    startSequence("MiDamage");
    if (salud < 0) return;
    salud -= static_cast<float>(amount);
    // A virus made with no starting health shows an empty bar rather than a division by 0.
    if (Image* bar = barraSalud.get())
        bar->setFillAmount(saludStart > 0 ? salud / static_cast<float>(saludStart) : 0.0f);
    awardEnemyPoints(DatosJugador.get(), 500);
    SoltarItem();
    if (salud < 1) Muerte();
}

void virusMutadoComportamiento::Muerte() {
    muriendo_ = true;
    if (SceneObject* d = bromwelDana.get()) d->setActive(false);
    startSequence("Bomba");
    if (Animator* a = miAnimador.get()) a->setTrigger("muerto");
    awardEnemyPoints(DatosJugador.get(), 5000);
    engine().destroy(*this);
    // A shield that touched the virus in this step and told its own side first would find the
    // virus's collider gone before the virus heard the contact: hear it now, as it would have.
    const bool escudoPendiente = !escudoVisto_ && tocaEscudo();
    removeVirusCollider(*this, true);
    virusLeap(*this);
    engine().destroy(object(), 1.8f);
    SoltarItem();
    if (escudoPendiente) muerteEscudo();
}

bool virusMutadoComportamiento::tocaEscudo() const {
    const Collider* mine = get<Collider>();
    if (!mine) return false;
    for (SceneObject* o : engine().findAllTagged("mataVirus"))
        for (Collider* c : o->getAll<Collider>())
            if (mine->isTouching(*c)) return true;
    return false;
}

void virusMutadoComportamiento::onAreaEnter(Collider& other) {
    if (other.object().tag() == "mataVirus") muerteEscudo();
}

void virusMutadoComportamiento::muerteEscudo() {
    escudoVisto_ = true;
    muriendo_ = true;
    removeVirusCollider(*this, false);
    startSequence("Bomba");
    if (Animator* a = miAnimador.get()) a->setTrigger("damage");
    awardEnemyPoints(DatosJugador.get(), 5000);
    engine().destroy(*this);
    virusLeap(*this);
    engine().destroy(object(), 2.0f);
    SoltarItem();
}

void virusMutadoComportamiento::SoltarItem() {
    // The mutated virus's third draw favours the health pickup.
    dropAt(engine(),
           rollVirusDrop(random(), porcentajeSoltar, porcentajeMoneda, porcentajeSoltar2,
                         itemMoneda, itemSalud, itemPowerUp),
           transform());
}

Sequence virusMutadoComportamiento::Bomba() {
    const float espera =
        bomba_.playInSequence(*this, "Bomba", sonidoDamage, miAudio.get(), bombaActual);
    if (espera > 0) co_await waitSeconds(espera);
}

Sequence virusMutadoComportamiento::MiDamage() {
    const float espera =
        miDamage_.playInSequence(*this, "MiDamage", sonidoDamage, miAudio.get(), damageActual);
    if (espera > 0) co_await waitSeconds(espera);
}

void virusMutadoComportamiento::describe(Describe<virusMutadoComportamiento>& d) {
    using V = virusMutadoComportamiento;
    d.field("saludStart", &V::saludStart)
        .field("salud", &V::salud)
        .field("damage", &V::damage)
        .field("miAnimador", &V::miAnimador)
        .field("jugador", &V::jugador)
        .field("miAudio", &V::miAudio)
        .field("sonidoDamage", &V::sonidoDamage)
        .field("damageActual", &V::damageActual)
        .field("sonidoMuerte", &V::sonidoMuerte)
        .field("bombaActual", &V::bombaActual)
        .field("canvasVirusMutado", &V::canvasVirusMutado)
        .field("DatosJugador", &V::DatosJugador)
        .field("porcentajeSoltar", &V::porcentajeSoltar)
        .field("porcentajeSoltar2", &V::porcentajeSoltar2)
        .field("porcentajeMoneda", &V::porcentajeMoneda)
        .field("porcentajeSalud", &V::porcentajeSalud)
        .field("itemMoneda", &V::itemMoneda)
        .field("itemSalud", &V::itemSalud)
        .field("itemPowerUp", &V::itemPowerUp)
        .field("barraSalud", &V::barraSalud)
        .field("bromwelDana", &V::bromwelDana);
    d.op("RecibeDamage", &V::RecibeDamage).op("Muerte", &V::Muerte);
    d.sequence("Bomba", &V::Bomba).sequence("MiDamage", &V::MiDamage);
}

}  // namespace mx
