// The pieces both virus kinds share: their set-up before the first frame and the collider and leap
// of a death.
#pragma once

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"

namespace mx {

/// Adds an audio source when the object has none, then takes the object's animator and audio
/// source and the scene's player object (empty without a player state).
void setUpVirus(Behaviour& virus, Handle<Animator>& animator, Handle<AudioSource>& audio,
                Handle<SceneObject>& jugador);

/// Removes the object's collider, at once (nothing touches the virus from here on) or at the
/// end of the frame (the contact that killed it is still told to its partner).
void removeVirusCollider(Behaviour& virus, bool atOnce);
/// Throws the body up with an impulse of (0, 15): the leap of a dying virus.
void virusLeap(Behaviour& virus);

}  // namespace mx
