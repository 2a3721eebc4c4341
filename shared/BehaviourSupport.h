// What the behaviours of several subsystems share: the note of a scene set-up fault met while
// the game runs, fetching a component a field names, showing an object a scene may have left
// unset, and a button's click sound.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Handle.h"
#include "core/object/Registry.h"
#include "core/object/SceneObject.h"

namespace mx {

/// Writes "<behaviour> on '<object path>': <what>" on standard error: a scene set-up fault
/// met while the game runs, which the run goes on from.
void reportSetupFault(const Component& c, std::string_view behaviour, std::string_view what);

/// reportSetupFault under the component's registered name.
void avisar(const Component& c, const std::string& problem);

/// Reports `field` as not set when `object` is empty; true when it is set.
bool checkSet(const Component& c, std::string_view behaviour, const Handle<SceneObject>& object,
              std::string_view field);

/// The component T on the object that `self`'s field `campo` names, fetched now, or nullptr:
/// the field unset or the object without a T is reported, once per `avisado` flag.
template <class T>
T* componenteEn(const Component& self, const Handle<SceneObject>& ref, const char* campo,
                bool& avisado) {
    SceneObject* o = ref.get();
    T* c = o ? o->get<T>() : nullptr;
    if (!c && !avisado) {
        avisado = true;
        const ComponentInfo* info = ComponentRegistry::global().find(std::type_index(typeid(T)));
        avisar(self, o ? std::string(campo) + " '" + o->path() + "' has no " +
                             (info ? info->name : std::string("such component"))
                       : std::string(campo) + " is not set");
    }
    return c;
}

/// Sets the object's active flag; nothing when the reference is empty.
inline void setActiveIfSet(const Handle<SceneObject>& object, bool on) {
    if (SceneObject* o = object.get()) o->setActive(on);
}

/// A button's click sound: finds `b`'s own AudioSource, keeps it in `audio` and plays `clip`
/// on it as a one-shot (a missing source is reported).
void playClick(const Behaviour& b, std::string_view behaviour, Handle<AudioSource>& audio,
               const ClipRef& clip);

}  // namespace mx
