// The stick boss: turns to face the player, takes hits from the force shields and dies for good
// when its health runs out or it leaves the arena.
#pragma once

#include <cstdint>
#include <memory>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/protocols/Damage.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Sits on the boss object with its animator ("ataque", "damage", "muerto"), audio source, body,
/// collider, health-bar canvas and the hit-area child (kortelDania).
///
/// Every frame: the arena bounds (|y| > 106, then |x| > 80; each calls Muerte, so a boss out of
/// both dies twice in that frame), then the facing rule with a 2-unit dead zone. A hit fires
/// "damage" and, unless the health is already below 0, takes the amount off, pays 5 points and
/// kills below 1. Muerte fires "muerto", pays 10, removes this behaviour at the end of the frame
/// and the collider at once, throws the body up with an impulse of (0, 15), destroys the object
/// 1.15 s later and rolls for a pickup. A boss with no full health shows an empty bar.
class kortelComportamiento final : public Behaviour, public Damageable {
public:
    float speed = 0;
    Handle<Transform> target;
    std::int32_t saludStart = 100;
    float salud = 0;
    std::int32_t damage = 100;
    Handle<Animator> miAnimador;
    Handle<SceneObject> jugador;
    Handle<AudioSource> miAudio;
    ClipRef sonidoDamage;
    LayerSet mascara;
    Handle<SceneObject> canvasKortel;
    float porcentajeSoltar = 0.4f;
    float porcentajeMoneda = 0.9f;
    TemplateRef itemSalud;
    TemplateRef itemMoneda;
    Handle<SceneObject> destructorEnemigos;
    std::int32_t misPuntos = 0;
    std::shared_ptr<Brisko> DatosJugador;
    Handle<Image> barraSalud;
    float parandoDistancia = 0;
    float retiradaDistancia = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void RecibeDamage(int damage) override;
    void Muerte();

    static void describe(Describe<kortelComportamiento>& d);

private:
    void SoltarItem();
};

}  // namespace mx
