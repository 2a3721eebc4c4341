// The normal virus (tag "enemigo"): any hit kills it with an explosion, 500 points and a pickup
// roll; the virus-killer shield kills it on contact.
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

/// Sits on the virus object with its body, its capsule collider (through which it is hit), an
/// animator and the hit-area child `bromwelDana`.
///
/// Every death path fires "muerto", plays a random explosion of `sonidoDamage` (never the clip
/// the audio source held, see ClipChoice), pays 500 points, removes this behaviour at the end
/// of the frame, throws the body up with an impulse of (0, 15) and destroys the object 1.15 s
/// later. RecibeDamage (any amount) also switches the hit area off, removes the collider at
/// once and rolls for a pickup; a "mataVirus" contact does the same but leaves the hit area on;
/// FuncionEscudo leaves the hit area on, removes the collider at the end of the frame and drops
/// nothing.
class bromwelComportamiento final : public Behaviour, public Damageable {
public:
    std::int32_t saludStart = 100;
    float salud = 0;
    std::int32_t damage = 100;
    Handle<Animator> miAnimador;
    Handle<SceneObject> jugador;
    Handle<AudioSource> miAudio;
    std::vector<ClipRef> sonidoDamage;
    std::int32_t bombaActual = 0;
    LayerSet mascara;
    Handle<SceneObject> canvasBromwel;
    std::int32_t misPuntos = 0;
    std::shared_ptr<Brisko> DatosJugador;
    Handle<Image> barraSalud;
    float porcentajeSoltar = 0;
    float porcentajeSoltar2 = 0;
    float porcentajeMoneda = 0;
    TemplateRef itemMoneda;
    TemplateRef itemSalud;
    TemplateRef itemPowerUp;
    Handle<SceneObject> bromwelDana;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;
    /// Kills the virus whatever the amount.
    void RecibeDamage(int damage) override;
    void FuncionEscudo();

    /// A death path has run: the behaviour goes at the end of this frame.
    [[nodiscard]] bool muriendo() const { return muriendo_; }
    [[nodiscard]] bool dying() const override { return muriendo_; }

    static void describe(Describe<bromwelComportamiento>& d);

private:
    /// The death shared by the hit and the shield contact (the hit also switches the hit area
    /// off first).
    void morir();
    void SoltarItem();
    Sequence Bomba();

    ClipChoice bomba_;
    bool muriendo_ = false;
};

}  // namespace mx
