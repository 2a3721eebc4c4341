// The on-screen keyboard.
#include "ui/tecladoPantalla.h"

#include "core/Engine.h"
#include "core/ui/Widgets.h"
#include "shared/BehaviourSupport.h"

namespace mx {

namespace {

// The small form of a capital the keys carry: A-Z and Ñ; anything else as it is.
std::string pequena(const std::string& tecla) {
    // Ñ is two bytes in UTF-8, so the byte-by-byte loop below could not convert it.
    if (tecla == "\xC3\x91") return "\xC3\xB1";  // Ñ, ñ
    std::string s = tecla;
    // Bytes of multi-byte characters lie outside A-Z and pass through unchanged.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

void tecladoPantalla::onFirstFrame() {
    const RuntimePlatform p = engine().platform().runtime();
    if (SceneObject* t = teclado.get())
        t->setActive(p == RuntimePlatform::android || p == RuntimePlatform::ios);
}

void tecladoPantalla::Escribir(std::string tecla) {
    // Borrar passes the same avisado_, so a bad campo gives one note for both methods together.
    InputField* field = componenteEn<InputField>(*this, campo, "campo", avisado_);
    if (!field) return;
    // The empty test comes first because back() on an empty string is undefined. Keys A, N, space,
    // B give "An B".
    const bool capital = field->text.empty() || field->text.back() == ' ';
    field->type(field->text + (capital ? tecla : pequena(tecla)));
}

void tecladoPantalla::Borrar() {
    InputField* field = componenteEn<InputField>(*this, campo, "campo", avisado_);
    if (!field || field->text.empty()) return;
    // UTF-8 continuation bytes have the top bits 10. For "aÑ" the loop drops 0x91, then the pop
    // below drops 0xC3, leaving "a".
    std::string s = field->text;
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    // Guards against text made of continuation bytes alone, which the loop empties.
    if (!s.empty()) s.pop_back();
    field->type(s);
}

void tecladoPantalla::Alternar() {
    if (SceneObject* t = teclado.get()) t->setActive(!t->active());
}

void tecladoPantalla::describe(Describe<tecladoPantalla>& d) {
    d.field("campo", &tecladoPantalla::campo)
        .field("teclado", &tecladoPantalla::teclado)
        .op("Escribir", &tecladoPantalla::Escribir)
        .op("Borrar", &tecladoPantalla::Borrar)
        .op("Alternar", &tecladoPantalla::Alternar);
}

}  // namespace mx
