// The generic enemy: health, damage, a death that throws the body up, and a random drop.
#pragma once

#include <cstdint>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Damage.h"

namespace mx {

/// Sits on an enemy object with an animator, an audio source, a body and a collider. No tag
/// routes damage to it: it is the public entry for damage sources built on the protocol.
///
/// RecibeDamage fires "damage" on every call; a hit while health is below 0 stops there,
/// otherwise the health drops, `sonidoDamage` plays one-shot and at 0 or less Muerte runs:
/// "muerto", this behaviour and the collider removed at the end of the frame, an impulse of
/// (0, 400), bromwelScript removed, the object destroyed 1.15 s later and one drop roll. A
/// further hit in the same frame after a kill that left health at exactly 0 dies again.
class enemigoEstado final : public Behaviour, public Damageable {
public:
    std::int32_t salud = 100;
    std::int32_t damage = 100;
    Handle<Animator> miAnimador;
    Handle<AudioSource> miAudio;
    ClipRef sonidoDamage;
    float porcentajeSoltar = 0.4f;
    float porcentajeMoneda = 0.8f;
    TemplateRef itemSalud;
    TemplateRef itemMoneda;

    void onFirstFrame() override;
    void RecibeDamage(int damage) override;

    static void describe(Describe<enemigoEstado>& d);

private:
    void Muerte();
    void SoltarItem();
};

}  // namespace mx
