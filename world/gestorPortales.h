// The eight bar doors' controller: keeps them still, and opens, cycles and closes them as the
// random teleporter asks.
#pragma once

#include <array>

#include "core/media/Animator.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class BoxCollider;

/// Each door `nuevoPortal1` … `nuevoPortal8` carries an Animator (triggers "abierto",
/// "cerrado", "cerradoDelTodo") and a BoxCollider. Before the first frame the eight animators
/// are fetched and disabled, so the doors stand still. Everything else is asked for by
/// teletransporteNuevo; every operation acts on the eight doors in order 1 to 8.
///
/// The door cycle `AccionColiders`: the door colliders off and "abierto", "cerrado",
/// "cerradoDelTodo" fired at once; 2.5 s later the animators stop; `valor3` s after that the
/// colliders are back on (the next frame when `valor3` is 0). Cycles started close together
/// run side by side, each on its own clock.
class gestorPortales final : public Behaviour {
public:
    static constexpr float kAnimacionCiclo = 2.5f;

    Handle<SceneObject> nuevoPortal1, nuevoPortal2, nuevoPortal3, nuevoPortal4, nuevoPortal5,
        nuevoPortal6, nuevoPortal7, nuevoPortal8;
    Handle<Animator> miAnimador1, miAnimador2, miAnimador3, miAnimador4, miAnimador5, miAnimador6,
        miAnimador7, miAnimador8;
    /// Set per object; nothing visible depends on it.
    float valor = 0;
    /// Set per object; nothing reads it.
    float valor2 = 0;
    /// Seconds the door colliders stay off after the animators have stopped.
    float valor3 = 0;

    void onFirstFrame() override;

    /// "abierto" on the eight animators.
    void AbriendoBares();
    /// Starts AntesDelTeletransporte.
    void AnimacionAntesTeletransporte();
    /// Starts ColiderPortalesPrevio.
    void AccionColiderPortalesPrevio();
    /// Starts AccionColiders, the door cycle.
    void DesactivarColiders();
    /// "cerradoDelTodo" on the eight animators.
    void CerrandoBares();

    static void describe(Describe<gestorPortales>& d);

private:
    /// "abierto" on the eight animators.
    Sequence AntesDelTeletransporte();
    /// The eight animators on again.
    Sequence ColiderPortalesPrevio();
    Sequence AccionColiders();

    [[nodiscard]] std::array<Handle<SceneObject>*, 8> puertas();
    [[nodiscard]] std::array<Handle<Animator>*, 8> animadores();
    void disparar(const std::string& trigger);
    void animadoresActivos(bool on);
    /// The box colliders of the doors, each fetched now.
    void coliders(bool on);
};

}  // namespace mx
