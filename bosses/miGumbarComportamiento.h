// The shooting boss (tag "enemigoTres"): watches the player through a ray from its muzzle,
// shoots at a fixed rate, turns to face the player, takes hits and dies for a while.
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

/// Sits on the boss object with its animator ("ataque", "damage", "muerto"), its audio source,
/// the muzzle child "disparador", the health-bar canvas and the colliders it is hit through.
///
/// Every frame: the line-of-sight check (a player seen within 50 units at any angle but straight
/// below arms it; a wall in the way keeps the last sighting), a shot when armed and more than
/// `ratioDisparo` seconds have passed since the last ("ataque" at once, the shot 0.7 s later
/// from the muzzle turned at the player), the facing rule with a 2-unit dead zone, and the arena
/// bounds (|y| > 106, then |x| > 80), each of which calls Muerte.
///
/// A hit fires "damage" and, unless the health is already below 0, takes the amount off, pays 5
/// points and kills below 1. Muerte logs "ha entrado en la muerte", fires "muerto", pays 10,
/// rolls for a pickup and makes the object inactive 0.5 s later, asking the `activarGumbar`
/// companion to bring it back. A boss with no full health (saludStart 0) shows an empty bar.
class miGumbarComportamiento final : public Behaviour, public Damageable {
public:
    Handle<Transform> target;
    std::int32_t saludStart = 0;
    float salud = 0;
    std::int32_t damage = 100;
    Handle<Animator> miAnimador;
    Handle<SceneObject> jugador;
    Handle<AudioSource> miAudio;
    ClipRef sonidoDamage;
    ClipRef sonidoAtaque;
    LayerSet mascara;
    Handle<Transform> disparador;
    TemplateRef prefabDisparo;
    Handle<SceneObject> canvasGumbar;
    float ratioDisparo = 5;
    Handle<SceneObject> activarGumbar;
    float tUltimoDisparo = 0;
    bool puedoDisparar = false;
    float porcentajeSoltar = 0.4f;
    float porcentajeMoneda = 0.8f;
    TemplateRef itemSalud;
    TemplateRef itemMoneda;
    Handle<SceneObject> destructorEnemigos;
    std::int32_t misPuntos = 0;
    std::shared_ptr<Brisko> DatosJugador;
    Handle<Image> barraSalud;

    void onFirstFrame() override;
    void onFrame() override;
    void RecibeDamage(int damage) override;
    void Muerte();

    static void describe(Describe<miGumbarComportamiento>& d);

private:
    void ComprobacionRayo();
    void SoltarItem();
    Sequence Disparar();
    Sequence DesactivarObjeto();
};

}  // namespace mx
