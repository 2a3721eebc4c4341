// Flight, burst and removal of the projectiles.
#include "enemies/Proyectil.h"

#include "core/Engine.h"
#include "core/media/ParticleSystem.h"
#include "core/physics/Body.h"
#include "core/physics/CapsuleCollider.h"
#include "core/physics/CircleCollider.h"

namespace mx {

// Flies a projectile, spends it on contact and removes it once out of view. The view is checked at
// the frame's end, after onFrame has moved it. A subclass that overrides onFirstFrame must call
// this one, or miRigidbody stays unset.
void Proyectil::onFirstFrame() { miRigidbody = handleOf(get<Body>()); }

// At a velocidad of 8, a frame of 0.02 s moves it 0.16 units.
void Proyectil::onFrame() { transform().translate({velocidad * frameDelta(), 0, 0}); }

void Proyectil::onFrameEnd() {
    if (vista_.left(engine(), transform().position())) engine().removeNow(object());
}

void Proyectil::DestruirObjeto() {
    Collider* propio = nullptr;
    if (forma_ == Forma::Circulo)
        propio = get<CircleCollider>();
    else
        propio = get<CapsuleCollider>();
    if (propio) engine().destroyAtFrameEnd(*propio);
    if (Transform* cuerpo = transform().child(0)) engine().destroy(cuerpo->object());
    velocidad = 0;
    engine().destroy(object(), 0.6f);
}

void Proyectil::estallar() {
    const SceneObject* efecto = particulasImpacto.get();
    if (!efecto) return;
    SceneObject& copia = engine().copy(*efecto, transform().position(), transform().rotation());
    // An effect without a particle system is still copied, but nothing is played.
    if (ParticleSystem* p = copia.findBelow<ParticleSystem>()) p->play();
}

}  // namespace mx
