// The player state's set-up, damage, death, respawn and HUD redraws.
#include "player/jugadorEstado.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <string>

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/CapsuleCollider.h"
#include "player/controlJuego2d.h"
#include "services/publicidad.h"
#include "world/fundido.h"

namespace mx {

namespace {

/// Component T of the HUD child at `path`, or nullptr (reported: a scene set-up fault).
template <class T>
T* hudPart(const SceneObject& player, SceneObject* hud, const char* path, const char* what) {
    // Without a HUD the result is nullptr and nothing is printed here: the caller has already
    // reported the missing canvas, and each part would repeat it.
    Transform* t = hud ? hud->transform().find(path) : nullptr;
    T* c = t ? t->object().template get<T>() : nullptr;
    if (!c && hud)
        std::cerr << "jugadorEstado on '" << player.path() << "': CanvasHud/" << path << " has no "
                  << what << "\n";
    return c;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void jugadorEstado::onLoad() { duplicado_ = !claimSingleInstance(instacia, *this); }

void jugadorEstado::onFirstFrame() {
    // An instance that lost the claim in onLoad() stops here, so it neither redraws the HUD nor
    // starts sequences.
    if (duplicado_) return;
    salud = saludStart;
    // The capsule stays off until ActivarCollider(), started at the end of this method, switches
    // it on.
    setHitArea(false);
    // Must come before miAudio is looked up below, so that the damage and death sounds have a
    // source to play on.
    if (!get<AudioSource>()) object().add<AudioSource>();
    // The place where the player stands on its first frame becomes the point Respawn() returns it
    // to.
    puntoRespawn = transform().position();

    SceneObject* hud = engine().find("CanvasHud");
    if (!hud)
        std::cerr << "jugadorEstado on '" << object().path()
                  << "': no active object \"CanvasHud\"\n";
    const SceneObject& me = object();
    // A part that is not found leaves an empty handle, and the redraw methods skip it.
    botonMagia_Image = handleOf(hudPart<Image>(me, hud, "botonMagia", "image"));
    botonMagia_Button = handleOf(hudPart<Button>(me, hud, "botonMagia", "button"));
    botonMagia_Cerveza = handleOf(hudPart<Image>(me, hud, "botonMagia/botonMagia_sprite", "image"));
    vida1 = handleOf(hudPart<Image>(me, hud, "vidas/vidaLlena1", "image"));
    vida2 = handleOf(hudPart<Image>(me, hud, "vidas/vidaLlena2", "image"));
    vida3 = handleOf(hudPart<Image>(me, hud, "vidas/vidaLlena3", "image"));
    miAudio = handleOf(get<AudioSource>());
    textoPuntos = handleOf(hudPart<Text>(me, hud, "PuntosBrisko/PuntosBrisko", "text label"));
    miAnimator = handleOf(get<Animator>());
    barraSalud = handleOf(hudPart<Image>(me, hud, "salud", "image"));
    scriptPublicidad = handleOf(get<publicidad>());

    if (!barraSaludDos)
        std::cerr << "jugadorEstado on '" << me.path() << "': barraSaludDos is not set\n";
    if (!DatosJugador)
        std::cerr << "jugadorEstado on '" << me.path() << "': DatosJugador is not set\n";
    if (!scriptPublicidad)
        std::cerr << "jugadorEstado on '" << me.path() << "': no publicidad behaviour\n";
    if (!miAnimator) std::cerr << "jugadorEstado on '" << me.path() << "': no Animator\n";

    // The redraws write through the handles filled above, so they cannot move ahead of the
    // lookups.
    RedibujarVidas();
    RedibujarMonedas();
    startSequence("ActivarCollider");
}

// ---------------------------------------------------------------- damage and death

void jugadorEstado::RecibeDamage(int damage) {
    startSequence("EligeDamage");
    salud = subtractClamped(salud, damage);
    if (Animator* a = miAnimator.get()) a->setTrigger("damage");
    RedibujarBarra();
    // With salud 30, a damage of 10 leaves 20 and a bar filled to 0.2; a damage of 30 leaves 0 and
    // goes on to Muerte() in the same call.
    if (salud <= 0) Muerte();
}

void jugadorEstado::Muerte() {
    startSequence("EligeMuerte");
    salud = 0;
    // Controller and hit area stay off through the death; Respawn() switches both back on.
    setController(false);
    setHitArea(false);
    // The life is taken before the branch below: from 3 it drops to 2 and the player respawns,
    // from 1 it drops to 0, the last icon goes out and the game ends.
    vidas = subtractClamped(vidas, 1);
    RedibujarVidas();
    if (Animator* a = miAnimator.get()) a->setTrigger("muerto");
    if (vidas > 0) {
        startSequence("Respawn");
    } else {
        vidas = 0;
        startSequence("Muertecilla");
        // The scene change has its own timer and does not wait for the fade that Muertecilla()
        // asks for.
        startTimer("GameOver", 2.0f);
    }
    RedibujarMonedas();
}

void jugadorEstado::GameOver() { engine().loadScene("gameOver"); }

// Asks the engine to quit; nothing is restored or hidden here.
void jugadorEstado::RestaurarOcultar() { engine().quit(); }

// ---------------------------------------------------------------- HUD

void jugadorEstado::RedibujarBarra() {
    // The bar is scaled to 100, whatever saludStart holds, so 75 fills it to 0.75. The cast
    // matters: integer division would give 0 for every value from 0 to 99.
    const float fill = static_cast<float>(salud) / 100.0f;
    if (Image* b = barraSalud.get()) b->setFillAmount(fill);
    if (Image* b = barraSaludDos.get()) b->setFillAmount(fill);
}

void jugadorEstado::RedibujarVidas() {
    // Icon i is shown while vidas is greater than i: with 2 lives the first two are on and the
    // third is off, and with 0 all are off.
    const Handle<Image>* icons[] = {&vida1, &vida2, &vida3};
    for (int i = 0; i < 3; ++i)
        if (Image* icon = icons[i]->get()) icon->object().setActive(vidas > i);
}

void jugadorEstado::RedibujarMonedas() {
    if (puntos <= 0) puntos = 0;
    // Written to the shared record itself, so every other holder of it sees the value too.
    if (DatosJugador && DatosJugador->puntuacionJugador <= 0) DatosJugador->puntuacionJugador = 0;
    if (Text* t = textoPuntos.get()) t->text = std::to_string(puntos);
    if (DatosJugador) puntos = DatosJugador->puntuacionJugador;
    // The network state only picks the log text; the game goes on either way.
    log(engine().platform().reachability() != Reachability::None
            ? "Hay internet"
            : "No hay Internet, quito el juego");
}

void jugadorEstado::ActivarBotonMagia() {
    // Switches the components and not their objects, so the objects' active state is left alone.
    if (Image* i = botonMagia_Image.get()) i->setEnabled(true);
    if (Button* b = botonMagia_Button.get()) b->setEnabled(true);
    if (Image* i = botonMagia_Cerveza.get()) i->setEnabled(true);
}

void jugadorEstado::DesactivarBotonMagia() {
    if (Image* i = botonMagia_Image.get()) i->setEnabled(false);
    if (Button* b = botonMagia_Button.get()) b->setEnabled(false);
    if (Image* i = botonMagia_Cerveza.get()) i->setEnabled(false);
}

// ---------------------------------------------------------------- sequences

Sequence jugadorEstado::ActivarCollider() {
    // Gives the player three seconds at the start in which its capsule is off.
    co_await waitSeconds(3.0f);
    setHitArea(true);
}

Sequence jugadorEstado::EligeDamage() {
    eligeDamage_.playInSequence(*this, "EligeDamage", sonidosDamage, miAudio.get(), damageActual);
    // Nothing is awaited here; the co_return is what makes this function a coroutine.
    co_return;
}

Sequence jugadorEstado::EligeMuerte() {
    eligeMuerte_.playInSequence(*this, "EligeMuerte", sonidosMuerte, miAudio.get(), muerteActual);
    co_return;
}

Sequence jugadorEstado::Muertecilla() {
    co_await waitSeconds(0);
    // Only raises a flag on the fade. With no fade in the scene nothing happens here, and the
    // GameOver timer still runs.
    if (fundido* f = fundido::instancia.get()) f->hacerFundido = true;
}

Sequence jugadorEstado::Respawn() {
    co_await waitSeconds(1.5f);
    // Without a fade (a scene set-up fault) the respawn keeps the timing of a default one.
    float espera = fundido::kTiempoEsperaPorDefecto;
    if (fundido* f = fundido::instancia.get()) {
        f->hacerFundido = true;
        espera = f->tiempoEspera;
    }
    // The player is moved only after the fade's own wait plus one second. With a tiempoEspera of
    // 2, it returns about 1.5 + 2 + 1 = 4.5 seconds after the death.
    co_await waitSeconds(espera + 1.0f);
    if (Animator* a = miAnimator.get()) a->setTrigger("respawn");
    // Clears the speed left from before, so the body does not drift away from the respawn point.
    if (auto* body = get<Body>()) body->setVelocity({0, 0});
    transform().setPosition(puntoRespawn);
    // A respawn restores 100 and not saludStart, which counts only on the first frame.
    salud = 100;
    RedibujarBarra();
    setController(true);
    startSequence("ActivarMiEscudo");
    setHitArea(true);
    salud = 100;
    RedibujarBarra();
    // Comes after position, health and controls are restored; without a publicidad behaviour the
    // respawn simply goes on.
    if (publicidad* p = scriptPublicidad.get()) p->MostrarAnuncio();
    startSequence("AsegurarVida");
}

Sequence jugadorEstado::AsegurarVida() {
    co_await waitSeconds(0.5f);
    // Takes back damage received in the half second after the respawn: a hit of 30 in that time
    // leaves 70 until this line sets 100 again.
    salud = 100;
    RedibujarBarra();
}

Sequence jugadorEstado::ActivarMiEscudo() {
    if (SceneObject* e = miEscudo.get()) e->setActive(true);
    co_await waitSeconds(valor);
    // The handle is read again because the shield object may have gone during the wait of `valor`
    // seconds.
    if (SceneObject* e = miEscudo.get()) e->setActive(false);
}

// ---------------------------------------------------------------- helpers

void jugadorEstado::setHitArea(bool on) {
    // Looked up on each call; an object without a capsule is left as it is.
    if (auto* c = get<CapsuleCollider>()) c->setEnabled(on);
}

void jugadorEstado::setController(bool on) {
    // Switching the controller off also makes it drop its kept attack presses.
    if (auto* c = get<controlJuego2d>()) c->setEnabled(on);
}

void jugadorEstado::describe(Describe<jugadorEstado>& d) {
    // DatosJugador, barraSaludDos and miEscudo are not looked up in onFirstFrame(), so they have
    // to be set from outside. The other HUD handles are replaced there.
    d.field("puntoRespawn", &jugadorEstado::puntoRespawn)
        .field("barraSalud", &jugadorEstado::barraSalud)
        .field("barraSaludDos", &jugadorEstado::barraSaludDos)
        .field("sonidosDamage", &jugadorEstado::sonidosDamage)
        .field("sonidosMuerte", &jugadorEstado::sonidosMuerte)
        .field("damageActual", &jugadorEstado::damageActual)
        .field("muerteActual", &jugadorEstado::muerteActual)
        .field("miAudio", &jugadorEstado::miAudio)
        .field("miAnimator", &jugadorEstado::miAnimator)
        .field("vida1", &jugadorEstado::vida1)
        .field("vida2", &jugadorEstado::vida2)
        .field("vida3", &jugadorEstado::vida3)
        .field("DatosJugador", &jugadorEstado::DatosJugador)
        .field("textoPuntos", &jugadorEstado::textoPuntos)
        .field("saludStart", &jugadorEstado::saludStart)
        .field("salud", &jugadorEstado::salud)
        .field("canvasJugador", &jugadorEstado::canvasJugador)
        .field("vidas", &jugadorEstado::vidas)
        .field("puntos", &jugadorEstado::puntos)
        .field("tiempoEsActivo", &jugadorEstado::tiempoEsActivo)
        .field("botonMagia_Image", &jugadorEstado::botonMagia_Image)
        .field("botonMagia_Button", &jugadorEstado::botonMagia_Button)
        .field("botonMagia_Cerveza", &jugadorEstado::botonMagia_Cerveza)
        .field("valor", &jugadorEstado::valor)
        .field("miEscudo", &jugadorEstado::miEscudo)
        .field("scriptPublicidad", &jugadorEstado::scriptPublicidad);
    d.op("RecibeDamage", &jugadorEstado::RecibeDamage)
        .op("Muerte", &jugadorEstado::Muerte)
        .op("RedibujarBarra", &jugadorEstado::RedibujarBarra)
        .op("RedibujarVidas", &jugadorEstado::RedibujarVidas)
        .op("RedibujarMonedas", &jugadorEstado::RedibujarMonedas)
        .op("ActivarBotonMagia", &jugadorEstado::ActivarBotonMagia)
        .op("DesactivarBotonMagia", &jugadorEstado::DesactivarBotonMagia)
        .op("RestaurarOcultar", &jugadorEstado::RestaurarOcultar);
    // startSequence() is called with these same strings, so a renamed sequence must change in both
    // places.
    d.sequence("ActivarCollider", &jugadorEstado::ActivarCollider)
        .sequence("EligeDamage", &jugadorEstado::EligeDamage)
        .sequence("EligeMuerte", &jugadorEstado::EligeMuerte)
        .sequence("Muertecilla", &jugadorEstado::Muertecilla)
        .sequence("Respawn", &jugadorEstado::Respawn)
        .sequence("AsegurarVida", &jugadorEstado::AsegurarVida)
        .sequence("ActivarMiEscudo", &jugadorEstado::ActivarMiEscudo);
    // Muerte() starts this timer by the same name.
    d.timer("GameOver", &jugadorEstado::GameOver);
}

}  // namespace mx
