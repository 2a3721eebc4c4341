// The first level as a player meets it: each boss, trench, character, sign and power-up is
// placed where the player passes, and works there. The tests put the player at each encounter in
// turn (as if it had walked there) and play the level's own frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bosses/dumakComportamiento.h"
#include "bosses/elFustinoScript.h"
#include "bosses/kortelComportamiento.h"
#include "bosses/miFustinoManager.h"
#include "bosses/miFustinoManagerDos.h"
#include "bosses/miGumbarComportamiento.h"
#include "bosses/miInstanciadorKortel.h"
#include "bosses/miTrinchera.h"
#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "core/scene/InputScript.h"
#include "core/scene/Runner.h"
#include "core/ui/Widgets.h"
#include "game/Behaviours.h"
#include "magic/escudoFuerza.h"
#include "magic/mataVirus_escudo.h"
#include "magic/plataforma.h"
#include "player/controlJuego2d.h"
#include "player/jugadorEstado.h"
#include "tests/world/LevelRun.h"

namespace mx {
namespace {

using test::LevelRun;
using test::SceneRun;

class LevelOne : public LevelRun {
protected:
    void SetUp() override {
        start("nivel1");
        play(3.1);  // the player's collider comes on 3 s into the level
    }
    void TearDown() override { EXPECT_EQ(err.str(), "") << "the level reports nothing"; }
};

using LevelOneFlow = LevelRun;

// Everything stands inside the level's walls and between ground and ceiling, where the player
// walking right passes; a boss also stays clear of the bounds where it dies every frame, and a
// trench stands on the ground.
TEST_F(LevelOne, EveryEncounterStandsOnThePlayersWay) {
    struct Where {
        const char* path;
        bool boss;      // dies beyond x = 80
        bool grounded;  // stands on the ground: the bottom of its collider at the ground's top
    };
    const Where places[] = {
        {"elFustino", false, false},     {"itemEscudoFuerza", false, false},
        {"trincheraA", false, true},     {"virusDisparo0", false, false},
        {"trincheraB", false, true},     {"gumbarA", true, false},
        {"dumak", false, false},         {"plataformaItem", false, false},
        {"virusDisparo1", false, false}, {"itemEscudoFuerzaDos", false, false},
        {"zonaKortel", false, false},    {"gumbarB", true, false},
        {"trincheraC", false, true},     {"elFustinoMeta", false, false},
    };
    // The walls: the left and right ends of the level's tall walls (its long stretch makes it
    // end far right of its own pieces).
    float left = 1e9f, right = -1e9f;
    for (const auto& c : at("Muros").components())
        if (const auto* wall = dynamic_cast<const Collider*>(c.get())) {
            Vec2 lower, upper;
            if (wall->worldBounds(lower, upper) && upper.y - lower.y > 10) {
                left = std::min(left, lower.x);
                right = std::max(right, upper.x);
            }
        }
    EXPECT_NEAR(left, -13.0f, 0.05f);
    EXPECT_GT(right, 500.0f);
    for (const Where& w : places) {
        SCOPED_TRACE(w.path);
        const Vec3 p = at(w.path).transform().position();
        EXPECT_TRUE(shown(w.path));
        EXPECT_GT(p.x, left);
        EXPECT_LT(p.x, right);
        EXPECT_GT(p.y, -4.2f);
        EXPECT_LT(p.y, 4.1f);
        if (w.boss) {
            EXPECT_LT(std::abs(p.x), 77.0f);
        }
        if (w.grounded) {
            Vec2 lower, upper;
            ASSERT_TRUE(at(w.path).get<Collider>()->worldBounds(lower, upper));
            EXPECT_NEAR(lower.y, -4.2f, 0.02f);
        }
    }
    // The stick boss is made on the level's ground, in the arena.
    const auto& zone = *at("zonaKortel").get<miInstanciadorKortel>();
    EXPECT_LT(zone.misCoordenadas.x, 77.0f);
    EXPECT_GT(zone.misCoordenadas.x, at("zonaKortel").transform().position().x);
}

TEST_F(LevelOne, CharactersAndSignsMeetThePlayer) {
    clearRoamingEnemies();
    // The billboard character at the start turns its signs while the player passes.
    putPlayer(-6, -2);
    play(0.1);
    EXPECT_FALSE(shown("elFustino/fustinoUno"));
    putPlayer(-1, -2);
    play(0.2);
    EXPECT_TRUE(shown("elFustino/fustinoUno"));
    play(3);
    EXPECT_FALSE(shown("elFustino/fustinoUno"));
    EXPECT_TRUE(shown("elFustino/fustinoDos"));

    // The friendly character takes 500 of the player's 1,200 points and thanks the richer way.
    setPoints(1200);
    EXPECT_NEAR(at("CanvasDumak/barraSalud").get<Image>()->fillAmount(), 0.25f, 1e-6f);
    putPlayer(47.5f, -3.5f);
    play(0.2);
    EXPECT_EQ(points(), 700);
    EXPECT_TRUE(shown("dumakAgradece500"));
    EXPECT_FALSE(shown("dumakAgradece"));
    EXPECT_TRUE(shown("dumak/bolsaMonedas"));
    EXPECT_NEAR(at("CanvasDumak/barraSalud").get<Image>()->fillAmount(), 1.0f, 1e-6f);
    putPlayer(40, 3);
    play(6.2);
    EXPECT_FALSE(shown("dumakAgradece500")) << "back to needing help";

    // The pause button pauses the game and tells the player how it is doing.
    ASSERT_TRUE(at("CanvasHud/botonPausa").get<Button>()->click());
    play(0.1);
    EXPECT_EQ(engine().timeScale(), 0.0f);
    EXPECT_TRUE(shown("CartelesNivel/fustinoBeginner"));
    ASSERT_TRUE(at("CanvasHud/botonPausa").get<Button>()->click());
    play(3.2);
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_FALSE(shown("CartelesNivel/fustinoBeginner"));
}

TEST_F(LevelOne, BossesAndTrenchesFightThePlayer) {
    clearRoamingEnemies();
    // The first trench breaks under the player's radishes, leaves, and is rebuilt.
    putPlayer(15.5f, -3.7f);
    engine().input().pressButton("Fire1");
    play(3);
    engine().input().releaseButton("Fire1");
    EXPECT_GE(count("trigger", "trigger", "muerte", "trincheraA"), 1u);
    play(0.6);
    EXPECT_FALSE(at("trincheraA").active());
    play(10);
    EXPECT_TRUE(shown("trincheraA"));
    EXPECT_EQ(at("trincheraA").get<miTrinchera>()->salud, 100);

    // The first shooting boss sees the player in the open and shoots at it.
    putPlayer(34, 0);
    play(4);
    EXPECT_GE(count("trigger", "trigger", "ataque", "gumbarA"), 1u);
    EXPECT_GE(count("objectCreated", "source", "balaGumbar"), 1u);

    // Crossing the zone makes a stick boss, which lands on the ground; the second force shield
    // knocks it about and hurts it.
    putPlayer(63.5f, 1);  // the second shield's pickup
    play(0.1);
    EXPECT_TRUE(at("Jugador/escudoFuerzaDos").get<Collider>()->enabled());
    putPlayer(67, -3.5f);
    play(1.5);
    SceneObject* kortel = engine().find("kortelNivel");
    ASSERT_NE(kortel, nullptr);
    EXPECT_NEAR(kortel->transform().position().y, -3.56f, 0.05f) << "on the ground";
    putPlayer(72.8f, -3.5f);
    play(1);
    EXPECT_LT(kortel->get<kortelComportamiento>()->salud, 100.0f);

    // The second shooting boss patrols above the end of the arena.
    putPlayer(70, -3.5f);
    play(4);
    EXPECT_GE(count("trigger", "trigger", "ataque", "gumbarB"), 1u);
}

TEST_F(LevelOne, PowerUpsAndTheMagicWorkInTheLevel) {
    // The first force shield: 50 points and a shield that kills a normal virus it meets.
    clearRoamingEnemies();
    putPlayer(3, -0.5f);
    play(0.1);
    EXPECT_EQ(points(), 50);
    EXPECT_TRUE(at("Jugador/escudoFuerza").get<Collider>()->enabled());
    play(8);
    EXPECT_FALSE(at("Jugador/escudoFuerza").get<Collider>()->enabled()) << "off after 8 s";

    // The magic button: the shield, the pictures, the freeze, the need-a-beer text.
    ASSERT_TRUE(at("CanvasHud/botonMagia").get<Button>()->click());
    play(0.1);
    EXPECT_TRUE(shown("Jugador/mataVirus"));
    EXPECT_TRUE(shown("CanvasMagia/gmagias1"));
    EXPECT_EQ(count("sound", "clip", "sonidoMagia"), 1u);
    EXPECT_FALSE(at("CanvasHud/botonMagia").get<Button>()->enabled()) << "used up";
    EXPECT_EQ(at("Jugador").get<controlJuego2d>()->velocidad, 0.0f);
    play(5);
    EXPECT_FALSE(shown("Jugador/mataVirus"));
    EXPECT_EQ(at("Jugador").get<controlJuego2d>()->velocidad, 10.0f);
    EXPECT_GE(count("sequenceStarted", "behaviour", "coroutinaTexto"), 1u)
        << "the need-a-beer text blinks";
}

// The item platform: 250 points once, the flash and the boom's sign, and every virus of the
// level gone half a second later.
TEST_F(LevelOne, TheItemPlatformClearsEveryVirus) {
    ASSERT_FALSE(engine().findAllTagged("enemigo").empty());
    ASSERT_FALSE(engine().findAllTagged("enemigoDos").empty());
    putPlayer(53, -3.6f);
    play(1);
    EXPECT_EQ(points() - 0, 250);
    EXPECT_TRUE(shown("CartelBoom/fustinoFlipaBoom"));
    EXPECT_EQ(count("sound", "clip", "sonidoBoom"), 1u);
    EXPECT_TRUE(engine().findAllTagged("enemigo").empty());
    EXPECT_TRUE(engine().findAllTagged("enemigoDos").empty());
    play(2);
    EXPECT_EQ(points(), 250) << "once a cycle";
    EXPECT_FALSE(shown("CartelBoom/fustinoFlipaBoom"));
}

// The player's radishes leave through its own shields (the magic's and a force shield), which are
// on the player's layer, and reach what they were fired at.
TEST_F(LevelOne, RadishesFlyOutThroughThePlayersOwnShields) {
    clearRoamingEnemies();
    putPlayer(3, -0.5f);  // the first force shield's pickup
    play(0.1);
    ASSERT_TRUE(at("Jugador/escudoFuerza").get<Collider>()->enabled());
    ASSERT_TRUE(at("CanvasHud/botonMagia").get<Button>()->click());
    play(0.1);
    ASSERT_TRUE(shown("Jugador/mataVirus"));
    engine().input().pressButton("Fire1");
    play(0.05);
    engine().input().releaseButton("Fire1");
    play(0.4);
    int flying = 0;
    for (SceneObject* o : engine().objects())
        if (o->name() == "rabano" && o->transform().position().x > 3 + 2.5f) ++flying;
    EXPECT_EQ(flying, 2) << "both radishes are past the magic's shield";
}

// After the final scene the game goes on: its button leads to the menu, whose button plays the
// level again.
TEST_F(LevelOneFlow, TheFinalScenesButtonLeadsThroughTheMenuBackToTheLevel) {
    ASSERT_NO_FATAL_FAILURE(start("04escenaFinal"));
    play(1.0 / 60);
    const auto click = [&](const std::string& path) {
        ASSERT_TRUE(at(path).get<Button>()->click()) << path;
        play(2.0 / 60);  // the load takes effect at the end of the click's frame
    };
    click("Canvas/BotonVolver");
    EXPECT_EQ(engine().sceneName(), "01menu");
    click("Canvas/BotonNuevaPartida");
    EXPECT_EQ(engine().sceneName(), "nivel1");
}

}  // namespace
}  // namespace mx
