// A destructible trench (tag "trinchera"): takes the radish's hits, may drop a pickup when it
// breaks, disappears half a second later and waits for its rebuilder.
#pragma once

#include <cstdint>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Damage.h"

namespace mx {

/// A hit always fires "damage"; a trench below 0 takes nothing more, one at exactly 0 still
/// does. Otherwise the amount comes off (held at the ends of the 32-bit range), `sonidoCaja`
/// plays and at 0 or less Muerte fires "muerte", rolls for a pickup and, 0.5 s later, makes the
/// object inactive and asks the `activarTrinchera` on `activarTrincheraGameObject` to rebuild
/// it. A second break within that half second (from exactly 0) rolls again but sends no second
/// request: the first one's deactivation ends the other wait.
class miTrinchera final : public Behaviour, public Damageable {
public:
    std::int32_t salud = 100;
    std::int32_t saludStart = 100;
    std::int32_t damage = 50;
    Handle<Animator> miAnimador;
    Handle<AudioSource> miAudio;
    ClipRef sonidoCaja;
    Handle<SceneObject> activarTrincheraGameObject;
    float porcentajeSoltar = 0;
    float porcentajeMoneda = 0;
    TemplateRef itemSalud;
    TemplateRef itemMoneda;

    void onFirstFrame() override;
    void RecibeDamage(int damage) override;
    void Muerte();

    static void describe(Describe<miTrinchera>& d);

private:
    void SoltarItem();
    Sequence DesactivarObjeto();
};

}  // namespace mx
