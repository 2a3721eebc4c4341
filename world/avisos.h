// Scene set-up faults the world behaviours meet at run time, reported on standard error as
// "<behaviour> on '<object path>': <problem>"; the game goes on.
#pragma once

#include <string>

#include "core/object/Registry.h"
#include "core/object/SceneObject.h"

namespace mx {

void avisar(const Component& c, const std::string& problem);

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

}  // namespace mx
