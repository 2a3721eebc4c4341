// Language-specific objects.
#include "ui/script_Idioma.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Chooses between two objects once, at start; one flag drives both calls, so they get opposite
// states.
void script_Idioma::onFirstFrame() {
    // The match is exact: a name such as "spanish" would count as another language.
    const bool espanol = engine().platform().language() == "Spanish";
    setActiveIfSet(objeto_spanish, espanol);
    setActiveIfSet(objeto_english, !espanol);
    log(espanol ? "Este sistema esta en Español" : "Este sistema esta en otro idioma");
}

void script_Idioma::describe(Describe<script_Idioma>& d) {
    d.field("objeto_spanish", &script_Idioma::objeto_spanish)
        .field("objeto_english", &script_Idioma::objeto_english);
}

}  // namespace mx
