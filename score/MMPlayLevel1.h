// The name-entry screen: keeps the typed name and, from its play button, stores it and opens
// the menu; it can open with the stored name in the field.
#pragma once

#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Every frame copies the text of the InputField on `name` into `Username`. GamePlay() takes
/// the field's text once more and stores `Username` under "username" (without saving the store: it
/// is saved with the rest), writes it as a log line and loads "01menu". A `name` unset or without
/// an InputField is reported once. A returning player's stored name is in the field already when
/// the field asks for it (InputField's `prefillSetting` "username"): pressing play keeps it, where
/// an empty field would store "" over it.
class MMPlayLevel1 final : public Behaviour {
public:
    static constexpr const char* kMenu = "01menu";

    Handle<SceneObject> name;
    std::string Username;
    void onFrame() override;
    void GamePlay();

    static void describe(Describe<MMPlayLevel1>& d);

private:
    bool avisado_ = false;
};

}  // namespace mx
