// The name display and the name's save button.
#include "score/mostrarNombre.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Moves the player's name between the stored settings, Username and a label. Both load operations
// go through cargar(), which refreshes the name and the label handle, and differ only in the
// redraw that follows. The redraws use what is already held and read no settings, so a name
// changed in the store shows only after a load. SaveData() goes the other way, from the input
// field to the store.
void mostrarNombre::onFirstFrame() { LoadData(); }

// Username is read whether or not the label is found. A missing canvas or child is passed on as
// null, so textoNombre ends up empty instead of keeping a label from an earlier call, and the
// redraws then skip the text.
void mostrarNombre::cargar() {
    SceneObject* canvas = engine().find("_canvas2");
    Username = engine().settings().getString("username");
    Transform* label = canvas ? canvas->transform().find("nombreUsuario") : nullptr;
    textoNombre = handleOf(label ? label->object().get<Text>() : nullptr);
    if (!textoNombre)
        avisar(*this, canvas ? "no text label on \"_canvas2/nombreUsuario\""
                             : "no active object \"_canvas2\"");
}

void mostrarNombre::LoadData() {
    cargar();
    RedibujarNombre();
}

void mostrarNombre::LoadDataRanking() {
    cargar();
    RedibujarNombreRanking();
}

void mostrarNombre::RedibujarNombre() {
    if (Text* t = textoNombre.get()) t->text = Username + " has got";
    log(engine().platform().language() == "Spanish" ? "Este sistema esta en Español"
                                                    : "Este sistema esta en Ingles");
}

void mostrarNombre::RedibujarNombreRanking() {
    if (Text* t = textoNombre.get()) t->text = Username;
}

void mostrarNombre::SaveData() {
    const InputField* field = componenteEn<InputField>(*this, name, "name", avisado_);
    // Leaving here keeps both Username and the stored name as they were.
    if (!field) return;  // nothing typed to store; reported above
    Username = field->text;
    Settings& s = engine().settings();
    s.setString("username", Username);
    // The name stays in memory for this run either way; a failed write is not a saved one.
    if (!s.save()) avisar(*this, "the stored settings could not be saved");
}

void mostrarNombre::describe(Describe<mostrarNombre>& d) {
    d.field("name", &mostrarNombre::name)
        .field("Username", &mostrarNombre::Username)
        .field("textoNombre", &mostrarNombre::textoNombre)
        .op("SaveData", &mostrarNombre::SaveData)
        .op("LoadData", &mostrarNombre::LoadData)
        .op("LoadDataRanking", &mostrarNombre::LoadDataRanking)
        .op("RedibujarNombre", &mostrarNombre::RedibujarNombre)
        .op("RedibujarNombreRanking", &mostrarNombre::RedibujarNombreRanking);
}

}  // namespace mx
