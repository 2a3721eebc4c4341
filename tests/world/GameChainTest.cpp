// The whole chain of screens played from build index 0 by the bundled input scripts: the title,
// the name entry, the menu, a level, a game over and back, and the final scene and on into a new
// game; the points held where they should be and put back to 0 where a new game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/protocols/Brisko.h"
#include "tests/support/ScriptedRun.h"

namespace mx {
namespace {

using test::readDump;
using test::ScriptedRun;

std::vector<std::string> loads(Engine& e) {
    std::vector<std::string> names;
    for (const auto& ev : e.trace().ofKind("sceneLoaded"))
        names.push_back(ev.data["name"].get<std::string>());
    return names;
}

int points(const Json& dump) { return dump["playerRecord"]["puntuacionJugador"].get<int>(); }

/// The dumped object at `path`, or null.
const Json* objectAt(const Json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

std::string textAt(const Json& dump, const std::string& path) {
    if (const Json* o = objectAt(dump, path))
        for (const auto& c : (*o)["components"])
            if (c["type"] == "Text") return c["fields"]["text"];
    return "<no text at " + path + ">";
}

/// The level lists of the menu that are shown.
std::vector<std::string> shownLists(const Json& dump) {
    std::vector<std::string> shown;
    for (int k = 1; k <= 10; ++k) {
        const std::string path = "Niveles/Lista" + std::to_string(k);
        const Json* o = objectAt(dump, path);
        if (o && (*o)["activeInTree"].get<bool>()) shown.push_back(path);
    }
    return shown;
}

TEST(GameChain, TitleNameMenuLevelGameOverAndBackToTheMenu) {
    ScriptedRun r;
    // Points left from an earlier game: the new game must not keep them.
    ASSERT_NO_FATAL_FAILURE(r.play("", "chain_gameover", 18, [](Engine& e) {
        e.dataAssets().get<Brisko>()->puntuacionJugador = 700;
    }));
    EXPECT_EQ(loads(r.run->engine()), (std::vector<std::string>{"00inicio", "nombre", "01menu",
                                                                "nivel1", "gameOver", "01menu"}));
    const Json menu = readDump(r.tmp / "chain-menu.json");
    EXPECT_EQ(points(menu), 700);
    EXPECT_EQ(shownLists(menu), std::vector<std::string>{"Niveles/Lista10"})
        << "fewer points than the first threshold: the list with the first level open";
    EXPECT_EQ(points(readDump(r.tmp / "chain-level.json")), 0) << "a new game starts at 0";

    const Json over = readDump(r.tmp / "chain-gameover.json");
    ASSERT_TRUE(over.is_object());
    EXPECT_EQ(over["scene"], "gameOver");
    const int game = points(over);
    EXPECT_EQ(textAt(over, "Canvas/Puntos"), std::to_string(game)) << "the game just lost";
    EXPECT_EQ(textAt(over, "PanelRanking/puesto1"), "0") << "nothing recorded before the press";

    const Json back = readDump(r.tmp / "chain-back.json");
    EXPECT_EQ(back["scene"], "01menu");
    EXPECT_EQ(points(back), game) << "the menu's level list goes by the game's points";
    EXPECT_EQ(back["settings"]["puntos1"], game);
    EXPECT_EQ(back["settings"]["puntos2"], 0) << "recorded once";
    EXPECT_EQ(back["settings"]["username"], "Ana");
}

TEST(GameChain, TitleByItselfThenALevelTheFinalSceneAndANewGame) {
    ScriptedRun r;
    ASSERT_NO_FATAL_FAILURE(r.play("", "chain_final", 19.5, [](Engine& e) {
        e.dataAssets().get<Brisko>()->puntuacionJugador = 700;
    }));
    EXPECT_EQ(loads(r.run->engine()),
              (std::vector<std::string>{"00inicio", "nombre", "01menu", "nivel1", "04escenaFinal",
                                        "01menu", "nivel1"}));
    EXPECT_EQ(readDump(r.tmp / "chain-title.json")["scene"], "00inicio") << "12 s on the title";
    EXPECT_EQ(points(readDump(r.tmp / "chain-level.json")), 700)
        << "a level chosen from the list keeps the points";

    const Json final = readDump(r.tmp / "chain-final.json");
    ASSERT_TRUE(final.is_object());
    EXPECT_EQ(textAt(final, "_canvas2/nombreUsuario"), "Ana has got");
    EXPECT_EQ(textAt(final, "CanvasHudDos/resultado"), "700 puntazos!!!");
    EXPECT_EQ(textAt(final, "PanelRanking/puesto1"), "700") << "recorded as the scene opens";

    const Json again = readDump(r.tmp / "chain-again.json");
    EXPECT_EQ(again["scene"], "nivel1");
    EXPECT_EQ(points(again), 0) << "the menu's new game starts at 0";
    EXPECT_EQ(again["settings"]["puntos1"], 700);
}

}  // namespace
}  // namespace mx
