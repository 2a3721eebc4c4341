// Small helpers the services' behaviours share: showing and hiding objects that a scene may
// have left unset, and the run-time note for such a set-up fault.
#pragma once

#include <string_view>

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Handle.h"

namespace mx {

/// Sets the object's active flag; nothing when the reference is empty.
inline void setActiveIfSet(const Handle<SceneObject>& object, bool on) {
    if (SceneObject* o = object.get()) o->setActive(on);
}

/// Writes "<behaviour> on '<object path>': <what>" on standard error: a scene set-up fault
/// met while the game runs, which the run goes on from.
void reportSetupFault(const Behaviour& b, std::string_view behaviour, std::string_view what);

/// Reports `field` as not set when `object` is empty; true when it is set.
bool checkSet(const Behaviour& b, std::string_view behaviour, const Handle<SceneObject>& object,
              std::string_view field);

/// A button's click sound: finds `b`'s own AudioSource, keeps it in `audio` and plays `clip`
/// on it as a one-shot (a missing source is reported).
void playClick(const Behaviour& b, std::string_view behaviour, Handle<AudioSource>& audio,
               const ClipRef& clip);

}  // namespace mx
