// Blinks two objects together.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before the first frame it starts `Parpadeo`: 0.65 s, `uno` and `dos` hide; 0.65 s, both
/// show; and again, for as long as this object is active. It does not start again when the
/// object is re-activated.
class ocultarMostrarObjetos final : public Behaviour {
public:
    Handle<SceneObject> uno;
    Handle<SceneObject> dos;

    void onFirstFrame() override;
    Sequence Parpadeo();

    static void describe(Describe<ocultarMostrarObjetos>& d);
};

}  // namespace mx
