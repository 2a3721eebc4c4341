// Wakes the groups of characters and bosses of a large scene by where its object stands.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Every frame, with (x, y) its own object's position, sets each group active exactly while its
/// rectangle of the first scene holds it (`escena1`), and the practice boss while x > 51
/// (`escenaPractice`). References left unset are skipped.
class activadorEnemigos final : public Behaviour {
public:
    Handle<SceneObject> Dumak1;
    Handle<SceneObject> Dumak2;
    Handle<SceneObject> Dumak3;
    Handle<SceneObject> Dumak4;
    Handle<SceneObject> Dumak5;
    Handle<SceneObject> Dumak6;
    Handle<SceneObject> Dumak7;
    Handle<SceneObject> Gumbar1;
    Handle<SceneObject> Gumbar2;
    Handle<SceneObject> Gumbar3;
    Handle<SceneObject> Dumak8;
    Handle<SceneObject> Dumak9;
    Handle<SceneObject> Dumak10;
    Handle<SceneObject> Dumak11;
    Handle<SceneObject> Dumak12;
    Handle<SceneObject> Gumbar4;
    Handle<SceneObject> Gumbar5;
    Handle<SceneObject> Gumbar6;
    Handle<SceneObject> Dumak13;
    Handle<SceneObject> Dumak14;
    Handle<SceneObject> Dumak15;
    bool escena1 = false;
    bool escenaPractice = false;
    Handle<SceneObject> GumbarPractice;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<activadorEnemigos>& d);
};

}  // namespace mx
