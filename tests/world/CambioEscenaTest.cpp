// Scene switches of the level flow: each loader's target by name or build index, taking effect
// at the end of the frame, and the timed switch of the start scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/object/Registry.h"
#include "tests/support/Harness.h"
#include "world/cargaMenu.h"
#include "world/cargarEscenaPorNumero.h"
#include "world/levelManager.h"
#include "world/tutorialScript.h"
#include "world/volverAlMenu.h"
#include "world/volverDesdeElFinal.h"

namespace mx {
namespace {

/// A build list whose build index 0 holds one object carrying behaviour B, and whose other
/// scenes stand at indices unlike their names' order, so a switch by name and one by index
/// cannot be mistaken for each other.
template <class B>
void flowScenes(test::World& w) {
    auto empty = [](Engine&) {};
    w.engine.setBuildList({{"inicio",
                            [](Engine& e) {
                                SceneObject& o = e.createObject("Cargador");
                                o.add<B>();
                                e.loadTree(o);
                            }},
                           {"nombre", empty},
                           {"elegido", empty},
                           {"06testEscenaB", empty},
                           {"01menu", empty}});
    ASSERT_TRUE(w.engine.loadSceneNow("inicio"));
}

struct Switch {
    const char* what;
    std::function<void(test::World&)> scenes;
    std::function<void(SceneObject&)> call;
    const char* scene;
};

TEST(SceneSwitches, EachLoaderReachesItsTargetAtTheEndOfTheFrame) {
    auto op = [](const char* behaviour, const char* name, Arg arg = {}) {
        return [=](SceneObject& o) {
            for (auto& c : o.components())
                if (c && c->typeName() == behaviour) {
                    ASSERT_EQ(callOperation(*c, name, arg), "");
                    return;
                }
            FAIL() << "no " << behaviour;
        };
    };
    const Switch cases[] = {
        {"build index 2", flowScenes<cargarEscenaPorNumero>, op("cargarEscenaPorNumero", "Cargar"),
         "elegido"},
        {"scene by name", flowScenes<levelManager>,
         op("levelManager", "CargaNivel", std::string("elegido")), "elegido"},
        {"back from the end by name", flowScenes<volverDesdeElFinal>,
         op("volverDesdeElFinal", "Retroceder", std::string("01menu")), "01menu"},
        {"the menu", flowScenes<volverAlMenu>, op("volverAlMenu", "Cargar"), "01menu"},
        {"the tutorial's next scene", flowScenes<tutorialScript>, op("tutorialScript", "NextScene"),
         "06testEscenaB"},
    };
    for (const Switch& c : cases) {
        SCOPED_TRACE(c.what);
        test::World w;
        c.scenes(w);
        w.frames(1);
        c.call(*w.engine.find("Cargador"));
        EXPECT_EQ(w.engine.sceneName(), "inicio") << "not before the frame ends";
        w.frames(1);
        EXPECT_EQ(w.engine.sceneName(), c.scene);
    }
}

TEST(SceneSwitches, AnUnknownNameLeavesTheScene) {
    test::World w;
    flowScenes<levelManager>(w);
    w.frames(1);
    auto* l = w.engine.find("Cargador")->get<levelManager>();
    l->CargaNivel("noExiste");
    w.frames(1);
    EXPECT_EQ(w.engine.sceneName(), "inicio");
}

TEST(SceneSwitches, TheStartSceneMovesToBuildIndexOneTwelveSecondsAfterItsFirstFrame) {
    test::World w;
    flowScenes<cargaMenu>(w);
    w.frames(1);  // first frame at t 1/60: the timer runs from here
    const float start = w.engine.time();
    while (w.engine.sceneName() == "inicio" && w.engine.time() < 20) w.frames(1);
    EXPECT_EQ(w.engine.sceneName(), "nombre");
    EXPECT_EQ(w.engine.sceneIndex(), 1);
    EXPECT_NEAR(w.engine.time() - start, 12.0f, 1.5f / 60);
    // Game time: a paused start scene does not move on.
    test::World paused;
    flowScenes<cargaMenu>(paused);
    paused.frames(1);
    paused.engine.setTimeScale(0);
    paused.run(20);
    EXPECT_EQ(paused.engine.sceneName(), "inicio");
}

}  // namespace
}  // namespace mx
