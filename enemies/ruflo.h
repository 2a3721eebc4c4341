// The biting walker: patrols a platform, turning at edges and walls, and bites the player.
#pragma once

#include <cstdint>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/Physics.h"

namespace mx {

/// Faces along its local left axis: turned (0, 180, 0) it walks right, else left.
///
/// Every frame, in `patrulla`: from `puntoRayo` a 2-unit ray down (`mascaraDeteccionRayoAbajo`)
/// that meets nothing turns it; then a 2-unit ray ahead (`mascaraDeteccionRayoAdelante`, from the
/// same point, along the new facing) logs the name of what it meets and turns it, or, for the
/// player (tag "Player"), switches to `atacar`; then it walks on at `velocidadMovimiento`.
/// In `atacar` the ray ahead alone decides: no player ahead, back to `patrulla` without moving;
/// the player within `distanciaAtaque`, a bite (Morder) if none is under way, without moving;
/// else it walks on, with no look at the ground.
///
/// A bite fires "ataque" and plays `sonidoMorder`; 1 s later the player state takes `damage` if
/// anything on `mascaraCirculo` overlaps the circle of radius 0.7 at `puntoMorder`; after 1 s
/// more a new bite may start. `distanciaJugador`, `tUltimoAtaque` and `ratioAtaque` are not read.
/// Without `puntoRayo` it stands still (reported on standard error at its first frame).
class ruflo final : public Behaviour {
public:
    enum class estadosEnemigo : std::int32_t { patrulla = 0, atacar = 1 };

    estadosEnemigo estadoActual = estadosEnemigo::patrulla;
    RayHitRecord hitDelante;
    LayerSet mascaraDeteccionRayoAbajo;
    LayerSet mascaraDeteccionRayoAdelante;
    float velocidadMovimiento = 4;
    float distanciaJugador = 0;
    float tUltimoAtaque = 0;
    float ratioAtaque = 0.5f;
    Handle<Transform> puntoRayo;
    Handle<Transform> puntoMorder;
    float distanciaAtaque = 0.5f;
    Handle<Animator> miAnimador;
    Handle<AudioSource> miAudio;
    ClipRef sonidoMorder;
    LayerSet mascaraCirculo;
    int damage = 50;
    bool estoyMordiendo = false;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<ruflo>& d);

private:
    Sequence Morder();
    /// Turns between (0, 0, 0) and (0, 180, 0).
    void girar();
    /// Casts the ray ahead from `origen` into hitDelante; true when it met the player.
    bool mirarDelante(Vec3 origen);
    void mover();
};

}  // namespace mx
