// The name-entry screen.
#include "score/MMPlayLevel1.h"

#include "core/Engine.h"
#include "core/ui/Widgets.h"
#include "shared/BehaviourSupport.h"

namespace mx {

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
        .op("GamePlay", &MMPlayLevel1::GamePlay);
}

}  // namespace mx
