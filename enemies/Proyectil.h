// What the three projectiles share: flight along their own right axis, the burst on contact,
// the spent state and removal once out of every camera's view.
#pragma once

#include "core/media/Camera.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"

namespace mx {

/// Base of rabano, balaCanon and gritoSordo (not registered itself).
///
/// Every frame the object moves `velocidad` × frame time along its own right axis. A contact
/// bursts it (DestruirObjeto): it stops, its own collider and its first child (the visible body)
/// go at the end of the frame (so other contacts of the same physics step are still heard), and
/// the whole object is removed 0.6 s later; the `particulasImpacto` effect is copied
/// where it was and played. An object that was in some camera's view and is in none any more
/// (its position counts) is removed at once, at the end of that frame.
class Proyectil : public Behaviour {
public:
    /// Units per second.
    float velocidad = 0;
    int damage = 20;
    TemplateRef particulasImpacto;
    Handle<Body> miRigidbody;
    int fuerzaEmpuje = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onFrameEnd() override;

protected:
    /// The collider DestruirObjeto removes: the circle or the capsule one.
    enum class Forma { Circulo, Capsula };
    explicit Proyectil(Forma forma) : forma_(forma) {}

    void DestruirObjeto();
    /// Copies `particulasImpacto` at the projectile's pose and plays its particle system.
    void estallar();

private:
    Forma forma_;
    ViewWatch vista_;
};

}  // namespace mx
