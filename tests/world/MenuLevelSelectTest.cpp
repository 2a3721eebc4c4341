// The menu's level select as the bundled menu lays it out: the points held choose the list, the
// list opens one more level for each threshold passed (the first level always, all five from
// the fourth threshold), and each open level's button loads that level.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/protocols/Brisko.h"
#include "core/scene/InputScript.h"
#include "core/scene/Runner.h"
#include "core/ui/Widgets.h"
#include "game/Behaviours.h"
#include "world/gestorNiveles.h"

namespace mx {
namespace {

/// The bundled menu opened with `points` in the record.
struct Menu {
    std::ostringstream out, err;
    std::unique_ptr<HeadlessRun> run;

    explicit Menu(std::int32_t points) {
        registerAll(ComponentRegistry::global());
        RunOptions o;
        o.root = MX_DATA_DIR;
        o.scene = "01menu";
        o.frames = 2;
        o.printLog = false;
        run = std::make_unique<HeadlessRun>(o, out, err);
        EXPECT_EQ(run->prepare(), kExitOk) << err.str();
        run->engine().dataAssets().get<Brisko>()->puntuacionJugador = points;
        EXPECT_EQ(run->run(), kExitOk) << err.str();
    }
    Engine& engine() { return run->engine(); }
    SceneObject* at(const std::string& path) { return findObjectByPath(engine(), path); }

    /// The shown lists, and the open levels (those with a button) of the first one.
    std::vector<int> shown() {
        std::vector<int> lists;
        for (int k = 1; k <= 10; ++k)
            if (SceneObject* l = at("Niveles/Lista" + std::to_string(k)); l && l->activeInTree())
                lists.push_back(k);
        return lists;
    }
    int open(int list) {
        int n = 0;
        for (int j = 1; j <= 5; ++j) {
            SceneObject* b =
                at("Niveles/Lista" + std::to_string(list) + "/Nivel" + std::to_string(j));
            EXPECT_NE(b, nullptr) << list << "/" << j;
            // The open levels come first: no gap before a locked one.
            if (b && b->get<Button>()) {
                EXPECT_EQ(++n, j) << "list " << list;
            }
        }
        return n;
    }
};

TEST(MenuLevelSelect, ThePointsHeldOpenOneMoreLevelForEachThreshold) {
    Menu first(0);
    const gestorNiveles& g = *first.at("Niveles")->get<gestorNiveles>();
    const std::int32_t v[] = {g.valor1, g.valor2, g.valor3, g.valor4, g.valor5};
    struct Case {
        std::int32_t points;
        int list, open;
    };
    const std::vector<Case> cases{
        {INT_MIN, 10, 1}, {0, 10, 1},   {v[0] - 1, 10, 1}, {v[0], 9, 2},
        {v[1] - 1, 9, 2}, {v[1], 8, 3}, {v[2], 7, 4},      {v[3] - 1, 7, 4},
        {v[3], 6, 5},     {v[4], 5, 5}, {INT_MAX, 1, 5},
    };
    for (const Case& c : cases) {
        Menu m(c.points);
        ASSERT_EQ(m.shown(), std::vector<int>{c.list}) << c.points << " points";
        EXPECT_EQ(m.open(c.list), c.open) << c.points << " points";
    }
}

TEST(MenuLevelSelect, EachOpenLevelsButtonLoadsThatLevel) {
    for (int j = 1; j <= 5; ++j) {
        Menu m(INT_MAX);
        const std::string path = "Niveles/Lista1/Nivel" + std::to_string(j);
        ASSERT_TRUE(m.at(path)->get<Button>()->click()) << path;
        m.engine().frame(1.0f / 60);
        EXPECT_EQ(m.engine().sceneName(), "nivel" + std::to_string(j));
        EXPECT_EQ(m.engine().sceneIndex(), j + 2) << "build index of level " << j;
    }
}

}  // namespace
}  // namespace mx
