// The name-entry screen: keeps the typed name and, from its play button, stores it and opens
// the menu; it can open with the stored name in the field.
#pragma once

#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Every frame copies the text of the InputField on `name` into `Username`. GamePlay() stores
/// `Username` under "username" (without saving the store: it is saved with the rest), writes it
/// as a log line and loads "01menu". A `name` unset or without an InputField is reported once.
/// With `cargarAlEmpezar` set, before its first frame a field still empty takes the stored
/// "username" as it stands (uncut, so playing on keeps it whole): a returning player sees the
/// name and keeps it by pressing play, where an empty field would store "" over it.
class MMPlayLevel1 final : public Behaviour {
public:
    static constexpr const char* kMenu = "01menu";

    Handle<SceneObject> name;
    std::string Username;
    bool cargarAlEmpezar = false;

    void onFirstFrame() override;
    void onFrame() override;
    void GamePlay();

    static void describe(Describe<MMPlayLevel1>& d);

private:
    bool avisado_ = false;
};

}  // namespace mx
