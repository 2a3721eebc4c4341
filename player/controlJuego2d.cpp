// The player controller's motion, facing and attacks.
#include "player/controlJuego2d.h"

#include <iostream>
#include <utility>

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/CapsuleCollider.h"

namespace mx {

// Fills the handles from the player's own object, replacing whatever scene data put in them. Each
// is tested again where it is used, so a missing Animator, for example, costs the animation but
// not the shot.
void controlJuego2d::onFirstFrame() {
    miRigidbody = handleOf(get<Body>());
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
    miCollider = handleOf(get<CapsuleCollider>());
    // Attacks without these only log: say so once, here, rather than lose every shot quietly.
    const std::pair<const char*, bool> needed[] = {
        {"disparador", static_cast<bool>(disparador)},
        {"disparadorDos", static_cast<bool>(disparadorDos)},
        {"disparadorTres", static_cast<bool>(disparadorTres)},
        {"disparadorCuatro", static_cast<bool>(disparadorCuatro)},
        {"prefabDisparo", static_cast<bool>(prefabDisparo)}};
    for (const auto& [field, ok] : needed)
        if (!ok)
            std::cerr << "controlJuego2d on '" << object().path() << "': " << field
                      << " is not set\n";
}

// The order matters: mover() sets the velocity that orientar() reads to choose the facing, and
// atacar() comes last so that shots start from the new facing. Kept presses are cleared whether or
// not they fired, so one made while the gate is shut is dropped, not queued.
void controlJuego2d::onPhysicsStep() {
    frameDelUltimoPaso_ = engine().clock().frame;
    mover();
    orientar();
    atacar();
    fire1Guardado_ = jumpGuardado_ = false;
}

// Keeps button presses from frames in which no physics step runs, for atacar() to find at the next
// step. With steps every 0.02 s and frames every 0.01 s, about every other frame has none. If a
// step has run in this frame, atacar() has already seen the buttons, and keeping the press would
// fire it again.
void controlJuego2d::onFrame() {
    if (frameDelUltimoPaso_ == engine().clock().frame) return;
    // A frame with no game time (paused) runs no step for a reason: a press made then, or kept
    // from before, must not fire once play resumes.
    if (!(frameDelta() > 0)) {
        fire1Guardado_ = jumpGuardado_ = false;
        return;
    }
    const Input& input = engine().input();
    // Or-ed with the kept value so that a later frame without a press does not wipe it. Several
    // presses before one step count as one.
    fire1Guardado_ = fire1Guardado_ || input.buttonDown("Fire1");
    jumpGuardado_ = jumpGuardado_ || input.buttonDown("Jump");
}

// Without this, a press kept before the player was switched off would fire when it comes back.
void controlJuego2d::onActiveChanged(bool activeAndEnabled) {
    if (!activeAndEnabled) fire1Guardado_ = jumpGuardado_ = false;
}

// Turns the stick into a velocity. With velocidad 5, frameDelta() 0.02 and both axes at 1, the
// horizontal speed is 5 and the vertical 0.02 * 5 * 30 = 3. h and v are updated even when there is
// no body to move.
void controlJuego2d::mover() {
    Input& input = engine().input();
    h = input.axis("Horizontal");
    v = input.axis("Vertical");
    Body* body = miRigidbody.get();
    if (!body) return;
    body->setVelocity({velocidad * h, body->velocity().y});
    // The vertical speed is set outright from the stick alone: nothing the physics engine
    // added in the last step (gravity, a push) carries over.
    body->setVelocity({body->velocity().x, frameDelta() * (v * velocidad * 30.0f)});
}

// Turns the player only when the direction of travel disagrees with the facing. At vx 0 the last
// facing stays. The yaw is compared exactly, so a player at some other angle, say 90, is not
// turned at all.
void controlJuego2d::orientar() {
    const Body* body = miRigidbody.get();
    if (!body) return;
    const float vx = body->velocity().x;
    const float yaw = transform().eulerAngles().y;
    if (vx > 0 && yaw == 180.0f)
        transform().setEulerAngles({0, 0, 0});
    else if (vx < 0 && yaw == 0.0f)
        transform().setEulerAngles({0, 180, 0});
    else
        return;
    // Reached only after a turn: both objects go back to zero rotation, so they look the same
    // whichever way the player faces.
    if (SceneObject* c = canvasJugador.get()) c->transform().setEulerAngles({0, 0, 0});
    if (SceneObject* m = mataVirus.get()) m->transform().setEulerAngles({0, 0, 0});
}

// The one gate shared by all attacks. With ratioDisparo 0.5 and the last shot at 10.0, a try at
// 10.5 is refused and one at 10.6 passes. Passing stamps the time, so call it only when an attack
// will follow.
bool controlJuego2d::abrirCompuerta(const char* logLine) {
    const float now = time();
    if (!(now > tUltimoDisparo + ratioDisparo)) return false;
    tUltimoDisparo = now;
    log(logLine);
    return true;
}

void controlJuego2d::atacar() {
    const Input& input = engine().input();
    // Tried in order; the first accepted branch stamps the gate, so one fires per step.
    if ((input.buttonDown("Fire1") || fire1Guardado_) && abrirCompuerta("atacar")) {
        Atacar();
        AtacarCuatro();
        return;
    }
    if (!input.buttonDown("Jump") && !jumpGuardado_) return;
    const float vertical = input.standardAxis("Vertical");
    // The stick picks the shots: at rest both, up only AtacarDos(), down only AtacarTres().
    if (vertical == 0) {
        if (abrirCompuerta("atacar dos")) {
            AtacarDos();
            AtacarTres();
        }
    } else if (vertical > 0) {
        if (abrirCompuerta("atacar dos")) AtacarDos();
    } else if (vertical < 0) {
        if (abrirCompuerta("atacar tres")) AtacarTres();
    }
}

// The trigger is set even when disparar() found nothing to copy. All four attacks share the
// trigger "disparo".
void controlJuego2d::Atacar() {
    DisparoEvento();
    if (Animator* a = miAnimador.get()) a->setTrigger("disparo");
}
void controlJuego2d::AtacarDos() {
    DisparoEventoDos();
    if (Animator* a = miAnimador.get()) a->setTrigger("disparo");
}
void controlJuego2d::AtacarTres() {
    DisparoEventoTres();
    if (Animator* a = miAnimador.get()) a->setTrigger("disparo");
}
void controlJuego2d::AtacarCuatro() {
    DisparoEventoCuatro();
    if (Animator* a = miAnimador.get()) a->setTrigger("disparo");
}

// Places a copy of prefabDisparo at the given point, with that point's rotation. The log line
// comes before the check, so it appears even when no shot is made.
void controlJuego2d::disparar(const Handle<Transform>& punto, const char* logLine) {
    log(logLine);
    const Transform* t = punto.get();
    const SceneObject* shot = prefabDisparo.get();
    if (!t || !shot) return;  // a scene set-up fault, reported by onFirstFrame()
    engine().copy(*shot, t->position(), t->rotation());
}

// describe() also offers these four by name. Called directly they skip both the rate gate and the
// animator trigger.
void controlJuego2d::DisparoEvento() { disparar(disparador, "disparador"); }
void controlJuego2d::DisparoEventoDos() { disparar(disparadorDos, "disparadorDos"); }
void controlJuego2d::DisparoEventoTres() { disparar(disparadorTres, "disparadorTres"); }
void controlJuego2d::DisparoEventoCuatro() { disparar(disparadorCuatro, "disparadorCuatro"); }

// Only starts the animation; no level is loaded here.
void controlJuego2d::PasarDeNivel() {
    if (Animator* a = miAnimador.get()) a->setTrigger("puerta");
}

// The quoted names are the keys the fields are known by outside this class, so renaming a member
// must not change its string. The kept presses and the step's frame number are left out: they are
// working state.
void controlJuego2d::describe(Describe<controlJuego2d>& d) {
    d.field("miRigidbody", &controlJuego2d::miRigidbody)
        .field("velocidad", &controlJuego2d::velocidad)
        .field("mascara", &controlJuego2d::mascara)
        .field("movimiento", &controlJuego2d::movimiento)
        .field("canvasJugador", &controlJuego2d::canvasJugador)
        .field("mataVirus", &controlJuego2d::mataVirus)
        .field("miAnimador", &controlJuego2d::miAnimador)
        .field("miAudio", &controlJuego2d::miAudio)
        .field("sonidoSalto", &controlJuego2d::sonidoSalto)
        .field("disparador", &controlJuego2d::disparador)
        .field("disparadorDos", &controlJuego2d::disparadorDos)
        .field("disparadorTres", &controlJuego2d::disparadorTres)
        .field("disparadorCuatro", &controlJuego2d::disparadorCuatro)
        .field("tUltimoDisparo", &controlJuego2d::tUltimoDisparo)
        .field("ratioDisparo", &controlJuego2d::ratioDisparo)
        .field("prefabDisparo", &controlJuego2d::prefabDisparo)
        .field("materialSinFriccion", &controlJuego2d::materialSinFriccion)
        .field("materialConFriccion", &controlJuego2d::materialConFriccion)
        .field("miCollider", &controlJuego2d::miCollider)
        .field("h", &controlJuego2d::h)
        .field("v", &controlJuego2d::v);
    d.op("DisparoEvento", &controlJuego2d::DisparoEvento)
        .op("DisparoEventoDos", &controlJuego2d::DisparoEventoDos)
        .op("DisparoEventoTres", &controlJuego2d::DisparoEventoTres)
        .op("DisparoEventoCuatro", &controlJuego2d::DisparoEventoCuatro)
        .op("PasarDeNivel", &controlJuego2d::PasarDeNivel);
}

}  // namespace mx
