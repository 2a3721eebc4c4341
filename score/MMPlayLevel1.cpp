// The name-entry screen.
#include "score/MMPlayLevel1.h"

#include "core/Engine.h"
#include "core/ui/Widgets.h"
#include "world/avisos.h"

namespace mx {

void MMPlayLevel1::onFirstFrame() {
    if (!cargarAlEmpezar) return;
    InputField* field = componenteEn<InputField>(*this, name, "name", avisado_);
    // A text the scene or the player put there first is kept.
    if (field && field->text.empty()) field->text = engine().settings().getString("username");
}

void MMPlayLevel1::onFrame() {
    if (const InputField* field = componenteEn<InputField>(*this, name, "name", avisado_))
        Username = field->text;
}

void MMPlayLevel1::GamePlay() {
    // The field as it stands: a name typed in the frame of the press (the edit ends as the
    // button is touched) is not in Username yet.
    if (const InputField* field = componenteEn<InputField>(*this, name, "name", avisado_))
        Username = field->text;
    engine().settings().setString("username", Username);
    log(Username);
    engine().loadScene(kMenu);
}

void MMPlayLevel1::describe(Describe<MMPlayLevel1>& d) {
    d.field("name", &MMPlayLevel1::name)
        .field("Username", &MMPlayLevel1::Username)
        .field("cargarAlEmpezar", &MMPlayLevel1::cargarAlEmpezar)
        .op("GamePlay", &MMPlayLevel1::GamePlay);
}

}  // namespace mx
