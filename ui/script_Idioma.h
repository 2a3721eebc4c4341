// Shows the Spanish or the English version of a screen by the system language.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before the first frame: on a Spanish system `objeto_spanish` shows, `objeto_english` hides
/// and the log says "Este sistema esta en Español"; on any other (English, Catalan, ...) the
/// other way round, with "Este sistema esta en otro idioma". The language is the platform's:
/// the desktop reads it from the locale, `--language` overrides it.
class script_Idioma final : public Behaviour {
public:
    Handle<SceneObject> objeto_spanish;
    Handle<SceneObject> objeto_english;

    void onFirstFrame() override;
    static void describe(Describe<script_Idioma>& d);
};

}  // namespace mx
