// The mutated virus (tag "enemigoDos"): a health bar, points and a pickup roll on every hit, a
// death below 1 health, facing the player, and the virus-killer shield's contact.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/media/ClipChoice.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/protocols/Damage.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Sits on the virus object with its body, its capsule collider, an animator, the hit-area
/// child `bromwelDana` and the health-bar canvas child `canvasVirusMutado`.
///
/// RecibeDamage fires "damage" and a hit sound on every call; unless health is already below 0
/// it takes the damage, shows salud / saludStart on `barraSalud`, pays 500 points, rolls for a
/// pickup and, below 1 health, runs Muerte: hit area off, explosion, "muerto", 5000 points,
/// collider removed at once, leap, object destroyed after 1.8 s, pickup roll. A "mataVirus"
/// contact fires "damage" instead, pays 5000, keeps the hit area, removes the collider at the end
/// of the frame (the shield still hears the contact and runs Muerte too) and destroys the object
/// after 2 s; when the shield's side of the contact runs first, Muerte hears the virus's side
/// itself, so both deaths run in either order. Every frame the virus faces the player when it is
/// more than 2 units away.
class virusMutadoComportamiento final : public Behaviour, public Damageable {
public:
    std::int32_t saludStart = 100;
    float salud = 0;
    std::int32_t damage = 25;
    Handle<Animator> miAnimador;
    Handle<SceneObject> jugador;
    Handle<AudioSource> miAudio;
    std::vector<ClipRef> sonidoDamage;
    std::int32_t damageActual = 0;
    std::vector<ClipRef> sonidoMuerte;
    std::int32_t bombaActual = 0;
    Handle<SceneObject> canvasVirusMutado;
    std::shared_ptr<Brisko> DatosJugador;
    float porcentajeSoltar = 0;
    float porcentajeSoltar2 = 0;
    float porcentajeMoneda = 0;
    float porcentajeSalud = 0;
    TemplateRef itemMoneda;
    TemplateRef itemSalud;
    TemplateRef itemPowerUp;
    Handle<Image> barraSalud;
    Handle<SceneObject> bromwelDana;

    void onFirstFrame() override;
    void onFrame() override;
    void onAreaEnter(Collider& other) override;
    void RecibeDamage(int damage) override;
    void Muerte();

    /// A death path has run: the behaviour goes at the end of this frame.
    [[nodiscard]] bool muriendo() const { return muriendo_; }
    [[nodiscard]] bool dying() const override { return muriendo_; }

    static void describe(Describe<virusMutadoComportamiento>& d);

private:
    void SoltarItem();
    /// The death by the virus-killer shield's contact.
    void muerteEscudo();
    /// Whether the virus's collider touches a "mataVirus" collider as of the last step.
    [[nodiscard]] bool tocaEscudo() const;
    Sequence Bomba();
    Sequence MiDamage();

    ClipChoice bomba_;
    ClipChoice miDamage_;
    bool muriendo_ = false;
    bool escudoVisto_ = false;  // the shield's contact has been handled
};

}  // namespace mx
