// The on-screen keyboard of the name-entry screen, for a phone or a controller with no keys to
// type on: its keys write into the name field, and a button shows or hides it.
#pragma once

#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before its first frame it shows `teclado` on a phone (android, ios), which has no physical
/// keyboard, and hides it elsewhere; Alternar() shows or hides it. Escribir(tecla) adds the key's
/// text to the InputField on `campo`, kept to the field's characterLimit: a letter at the start
/// or after a space stays a capital, any other is written small, as a phone's keyboard does.
/// Borrar() takes off the last character (however many bytes it has). An unset `campo`, or one
/// without an InputField, is reported once.
class tecladoPantalla final : public Behaviour {
public:
    Handle<SceneObject> campo;
    Handle<SceneObject> teclado;

    void onFirstFrame() override;
    void Escribir(std::string tecla);
    void Borrar();
    void Alternar();

    static void describe(Describe<tecladoPantalla>& d);

private:
    bool avisado_ = false;
};

}  // namespace mx
