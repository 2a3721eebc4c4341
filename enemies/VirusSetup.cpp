// Set-up and death leap shared by the two virus kinds.
#include "enemies/VirusSetup.h"

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "player/jugadorEstado.h"

namespace mx {

// Gives both virus kinds their component handles at the start and the physical side of their
// death. The player is reached through the shared player state, not by a tag search.
void setUpVirus(Behaviour& virus, Handle<Animator>& animator, Handle<AudioSource>& audio,
                Handle<SceneObject>& jugador) {
    SceneObject& o = virus.object();
    // Must come before the audio handle is taken, or that handle would be empty on an object
    // without a source.
    if (!o.get<AudioSource>()) o.add<AudioSource>();
    animator = handleOf(o.get<Animator>());
    audio = handleOf(o.get<AudioSource>());
    jugadorEstado* player = jugadorEstado::instacia.get();
    jugador = player ? player->object().handle() : Handle<SceneObject>();
}

void removeVirusCollider(Behaviour& virus, bool atOnce) {
    Collider* c = virus.object().get<Collider>();
    if (!c) return;
    if (atOnce)
        virus.engine().removeNow(*c);
    else
        virus.engine().destroyAtFrameEnd(*c);
}

// Without a body there is no leap.
void virusLeap(Behaviour& virus) {
    if (Body* b = virus.object().get<Body>()) b->applyImpulse({0, 15});
}

}  // namespace mx
