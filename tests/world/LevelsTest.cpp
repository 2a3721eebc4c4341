// The five levels as a chain: each ends at a goal that opens at the level select's threshold
// of the next level and leads there; the last one's goal wakes the milestones, whose eighth
// sign brings the final scene; together they hold every piece of the game; along their long
// stretches, checkpoint flags bring a player who loses a life back to the last one passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/miGumbarComportamiento.h"
#include "bosses/miInstanciadorKortel.h"
#include "core/physics/Collider.h"
#include "services/publicidad.h"
#include "tests/world/LevelRun.h"
#include "world/interruptorTutorial.h"
#include "world/metaNivel.h"
#include "world/puntoControl.h"

namespace mx {
namespace {

const char* const kLevels[] = {"nivel1", "nivel2", "nivel3", "nivel4", "nivel5"};

/// The x of every checkpoint flag of the level, left to right.
std::vector<float> flagsOf(Engine& engine) {
    std::vector<float> xs;
    for (SceneObject* o : engine.roots())
        if (o->get<puntoControl>()) xs.push_back(o->transform().position().x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

class Levels : public test::LevelRun {
protected:
    void TearDown() override { EXPECT_EQ(err.str(), "") << "the level reports nothing"; }

    /// Starts a level and plays until the player's collider is on (3 s in).
    void enter(const char* level) {
        start(level);
        play(3.1);
    }
    /// The player walks into the goal "meta" from just before it.
    void reachGoal() {
        const float x = at("meta").transform().position().x;
        putPlayer(x - 3, -2);
        play(0.1);
        putPlayer(x, -2);
        play(0.1);
    }
};

// The goals ask for the points that open the next level in the menu (01menu's valor1..valor4).
TEST_F(Levels, EachGoalOpensAtTheNextLevelsThresholdAndLeadsThere) {
    struct Case {
        const char* level;
        int points;
        const char* next;
    };
    const Case chain[] = {{"nivel1", 10000, "nivel2"},
                          {"nivel2", 25000, "nivel3"},
                          {"nivel3", 45000, "nivel4"},
                          {"nivel4", 70000, "nivel5"}};
    for (const Case& c : chain) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(enter(c.level));
        clearRoamingEnemies();  // no virus pays points meanwhile
        EXPECT_FALSE(shown("meta/aviso"));
        setPoints(c.points - 1);
        reachGoal();
        EXPECT_EQ(points(), c.points - 1);
        EXPECT_TRUE(shown("meta/aviso")) << "one point short: the sign says how many it needs";
        EXPECT_EQ(engine().sceneName(), c.level);
        setPoints(c.points);
        reachGoal();
        play(0.1);
        EXPECT_EQ(engine().sceneName(), c.next);
    }
}

TEST_F(Levels, TheLastLevelsGoalWakesTheMilestonesWhoseEighthBringsTheFinalScene) {
    ASSERT_NO_FATAL_FAILURE(enter("nivel5"));
    clearRoamingEnemies();
    setPoints(20000);  // enough for every milestone, but they wait for the goal
    play(1);
    EXPECT_FALSE(shown("fustinoHitos"));
    EXPECT_FALSE(shown("CartelesHitos/fustinoFlipa1"));
    setPoints(100000);
    reachGoal();
    EXPECT_TRUE(shown("fustinoHitos"));
    play(0.1);
    EXPECT_TRUE(shown("CartelesHitos/fustinoFlipa1"));
    EXPECT_FALSE(shown("CartelesHitos/fustinoFlipa2"));
    play(2.5);
    EXPECT_FALSE(shown("CartelesHitos/fustinoFlipa1"));
    EXPECT_TRUE(shown("CartelesHitos/fustinoFlipa2")) << "one at a time";
    play(2.5 * 7);
    EXPECT_EQ(engine().sceneName(), "04escenaFinal");
}

// Each level stands within its walls where the bosses live, waits minutes between adverts, has
// the milestones only if it is the last and checkpoints along its length, and the five together
// hold every piece of the game.
TEST_F(Levels, EveryLevelIsSoundAndTogetherTheyHoldEveryPiece) {
    std::set<std::string> used;
    for (const char* level : kLevels) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(enter(level));
        EXPECT_GE(at("Jugador").get<publicidad>()->tiempoEspera, 120.0f);
        EXPECT_EQ(findObjectByPath(engine(), "fustinoHitos") != nullptr,
                  std::string(level) == "nivel5");
        EXPECT_NE(at("meta").get<metaNivel>(), nullptr);
        // Checkpoints all along the long stretch, the last one short of the goal.
        const std::vector<float> flags = flagsOf(engine());
        ASSERT_GE(flags.size(), 3u);
        for (std::size_t i = 1; i < flags.size(); ++i) EXPECT_LE(flags[i] - flags[i - 1], 50.0f);
        EXPECT_LT(at("meta").transform().position().x - flags.back(), 60.0f);
        for (SceneObject* o : engine().objects()) {
            for (const auto& c : o->components())
                if (c) used.insert(c->typeName());
            // Bosses die beyond x = 80, and so does a stick boss made there.
            if (o->get<miGumbarComportamiento>()) {
                EXPECT_LT(std::abs(o->transform().position().x), 77.0f) << o->path();
            }
            if (const auto* z = o->get<miInstanciadorKortel>()) {
                EXPECT_LT(std::abs(z->misCoordenadas.x), 77.0f) << o->path();
            }
        }
    }
    for (const char* piece : {"EnemySpawner",
                              "EnemySpawnerDos",
                              "gestorSpawners",
                              "activadorSpawner",
                              "activadorParticulas",
                              "detectorJugador",
                              "destructorEnemigo",
                              "destructorEnemigoDos",
                              "ruflo",
                              "bromwelComportamiento",
                              "virusMutadoComportamiento",
                              "movimientoTanque",
                              "rodillo",
                              "peligroContacto",
                              "miGumbarComportamiento",
                              "bromwelDisparo",
                              "miInstanciadorKortel",
                              "miTrinchera",
                              "activarTrinchera",
                              "dumakComportamiento",
                              "elFustinoScript",
                              "miFustinoManager",
                              "miFustinoManagerDos",
                              "mataVirus_escudo",
                              "items",
                              "itemReloj",
                              "itemEscudoFuerza",
                              "itemEscudoFuerzaDos",
                              "escudoFuerza",
                              "plataforma",
                              "gestorPlataformaBoom",
                              "gestorPortales",
                              "teletransporte",
                              "teletransporteNuevo",
                              "gestorPosiciones",
                              "interruptorTutorial",
                              "PostProcessVolume",
                              "control_postprocessing",
                              "scrollFondo",
                              "ParticleSystem",
                              "metaNivel",
                              "puntoControl",
                              "script_Idioma"})
        EXPECT_TRUE(used.count(piece)) << piece << " is in no level";
}

// A lost life brings the player back to the rightmost flag passed, even after running back past
// an earlier one.
TEST_F(Levels, ALostLifeBringsThePlayerBackToTheLastFlagPassed) {
    ASSERT_NO_FATAL_FAILURE(enter("nivel2"));
    clearRoamingEnemies();
    const std::vector<float> flags = flagsOf(engine());
    ASSERT_GE(flags.size(), 2u);
    EXPECT_LT(state().puntoRespawn.x, flags.front());
    const auto walkTo = [&](float x) {
        putPlayer(x - 0.5f, -2);
        play(0.05);
        putPlayer(x + 0.5f, -2);
        play(0.05);
    };
    walkTo(flags[0]);
    walkTo(flags[1]);
    walkTo(flags[0]);  // back past the first one again
    putPlayer(flags[1] + 3, 2);
    state().RecibeDamage(1000);
    play(8);
    EXPECT_NEAR(at("Jugador").transform().position().x, flags[1], 1.0f);
    EXPECT_EQ(state().vidas, 2);
}

TEST_F(Levels, TheFirstLevelsHintsExplainWhereThePlayerStands) {
    ASSERT_NO_FATAL_FAILURE(enter("nivel1"));
    std::vector<std::string> hints;
    for (SceneObject* o : engine().roots())
        if (o->get<interruptorTutorial>()) hints.push_back(o->name());
    EXPECT_GE(hints.size(), 5u);
    EXPECT_TRUE(shown("pistaMover/Activado")) << "the first one where the player starts";
    const auto away = [&] {
        putPlayer(-11, 3);  // clear of every hint
        play(5.2);
    };
    away();
    for (const std::string& h : hints) {
        SCOPED_TRACE(h);
        EXPECT_TRUE(shown(h + "/Desactivado"));
        EXPECT_FALSE(shown(h + "/Activado"));
        putPlayer(at(h).transform().position().x, -2);
        play(0.1);
        EXPECT_TRUE(shown(h + "/Activado/English")) << "the explanation, in English here";
        EXPECT_FALSE(shown(h + "/Activado/Spanish"));
    }
    away();
    for (const std::string& h : hints) EXPECT_FALSE(shown(h + "/Activado")) << h;
}

TEST_F(Levels, HintsThatMayShowTogetherDoNotCoverOneAnother) {
    // An explanation stays up 5 s after the player leaves its post, and the player crosses 25
    // units in that time: the plates of two posts that near each other stand clear of each
    // other in the world (a canvas in the world has 100 canvas units to a world unit).
    constexpr float kLinger = 5 * 5;
    for (const char* level : kLevels) {
        start(level);
        struct Plate {
            std::string hint;
            float x;
            glm::vec4 box;  // centre and size, world units
        };
        std::vector<Plate> plates;
        for (SceneObject* o : engine().roots())
            if (const auto* h = o->get<interruptorTutorial>())
                if (SceneObject* shown = h->explicacionActivado.get())
                    if (const Image* img = shown->get<Image>()) {
                        const Vec3 p = o->transform().position();
                        plates.push_back({o->name(),
                                          p.x,
                                          {p.x + img->rect.x / 100, p.y + img->rect.y / 100,
                                           img->rect.z / 100, img->rect.w / 100}});
                    }
        for (std::size_t i = 0; i < plates.size(); ++i)
            for (std::size_t j = i + 1; j < plates.size(); ++j) {
                const Plate& a = plates[i];
                const Plate& b = plates[j];
                if (std::abs(a.x - b.x) > kLinger) continue;
                const bool apart = std::abs(a.box.x - b.box.x) >= (a.box.z + b.box.z) / 2 ||
                                   std::abs(a.box.y - b.box.y) >= (a.box.w + b.box.w) / 2;
                EXPECT_TRUE(apart) << level << ": " << a.hint << " and " << b.hint;
            }
    }
}

}  // namespace
}  // namespace mx
