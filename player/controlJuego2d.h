// The player controller: the virtual joystick drives the body, the player turns to face the way
// it moves, and the attack buttons fire radish shots through a fire-rate gate.
#pragma once

#include <cstdint>
#include <string>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class Body;
class CapsuleCollider;

/// Sits on the player object next to jugadorEstado, which switches it off at death and on at
/// respawn; the magic writes `velocidad`. Runs in onPhysicsStep(), before the physics engine
/// moves the body; while disabled nothing is read or written.
///
/// An attack press is read by the physics steps of the frame it happened in. A frame may run no
/// physics step at all (frames shorter than the fixed step); a press in such a frame is kept by
/// onFrame() for the first step of a later frame instead of being lost. Disabling the controller,
/// or a frame with no game time (time scale 0), drops a kept press.
class controlJuego2d final : public Behaviour {
public:
    Handle<Body> miRigidbody;
    /// Speed factor of both axes, units per second.
    float velocidad = 5;
    LayerSet mascara;
    Vec2 movimiento{0, 0};
    /// Turned back to no rotation whenever the player turns, so it never shows mirrored.
    Handle<SceneObject> canvasJugador;
    Handle<SceneObject> mataVirus;
    Handle<Animator> miAnimador;
    Handle<AudioSource> miAudio;
    ClipRef sonidoSalto;
    Handle<Transform> disparador;
    Handle<Transform> disparadorDos;
    Handle<Transform> disparadorTres;
    Handle<Transform> disparadorCuatro;
    /// Game time of the last accepted attack.
    float tUltimoDisparo = 0;
    /// Minimum game seconds between two accepted attacks.
    float ratioDisparo = 0;
    TemplateRef prefabDisparo;
    /// Physics materials by name; no operation reads them.
    std::string materialSinFriccion;
    std::string materialConFriccion;
    Handle<CapsuleCollider> miCollider;
    float h = 0;
    float v = 0;

    void onFirstFrame() override;
    /// Motion, facing, then attacks, every physics step.
    void onPhysicsStep() override;
    /// Keeps a press of a frame that ran no physics step.
    void onFrame() override;

    /// Shot operations: log the spawn point's name and copy the shot template at its pose.
    void DisparoEvento();
    void DisparoEventoDos();
    void DisparoEventoTres();
    void DisparoEventoCuatro();
    /// Fires the trigger "puerta".
    void PasarDeNivel();

    static void describe(Describe<controlJuego2d>& d);

protected:
    void onActiveChanged(bool activeAndEnabled) override;

private:
    void Atacar();
    void AtacarDos();
    void AtacarTres();
    void AtacarCuatro();
    void mover();
    void orientar();
    void atacar();
    /// True (and the gate stamped with now) when the fire-rate interval has passed.
    bool abrirCompuerta(const char* logLine);
    void disparar(const Handle<Transform>& punto, const char* logLine);

    std::int64_t frameDelUltimoPaso_ = -1;
    bool fire1Guardado_ = false;
    bool jumpGuardado_ = false;
};

}  // namespace mx
