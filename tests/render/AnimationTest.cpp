// Animation clips played by an animator's triggers, as the draw list shows the sprite: a hit
// flashes, a death plays out and stays, a respawn blinks, a shot kicks without cutting a hit's
// flash short; and the bundled characters have the clips the game's triggers call for.
#include <gtest/gtest.h>

#include "core/media/Animator.h"
#include "core/render/DrawList.h"
#include "core/scene/AssetFiles.h"
#include "core/scene/GameData.h"
#include "core/ui/Widgets.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

// Plays clips through triggers and reads the outcome from the draw list instead of the animator's
// internals. This set gives each kind of clip one example: a tint with priority, a scale and fade
// that hold, a blink and a short kick. Animated registers the set and attaches it to a sprite by
// the name "heroe"; the tests then fire triggers, step frames of 1/60 s and compare the draw item
// with the one taken at rest. The last test checks the bundled character files instead.
AnimationSet clips() {
    AnimationClip hit;
    hit.trigger = "damage";
    hit.length = 0.4f;
    hit.priority = 1;
    hit.tint = {{0, Color{1, 0, 0, 1}}, {0.4f, Color{1, 1, 1, 1}}};
    AnimationClip death;
    death.trigger = "muerto";
    death.length = 0.5f;
    death.hold = true;
    death.scale = {{0, Vec2{1, 1}}, {0.5f, Vec2{2, 0.5f}}};
    death.alpha = {{0, 1}, {0.5f, 0.25f}};
    AnimationClip respawn;
    respawn.trigger = "respawn";
    respawn.length = 1;
    respawn.blink = 0.1f;
    AnimationClip shot;
    shot.trigger = "disparo";
    shot.length = 0.2f;
    shot.scale = {{0, Vec2{0.8f, 1.2f}}, {0.2f, Vec2{1, 1}}};
    return {"heroe", {hit, death, respawn, shot}};
}

// The initialisers depend on the order of the members: w must exist before o is made in it, and o
// before the animator is added.
struct Animated {
    World w;
    SceneObject& o = w.object("heroe");
    Animator& animator = o.add<Animator>();
    Animated() {
        w.engine.assets().addAnimation(clips());
        auto& r = o.add<SpriteRenderer>();
        r.sprite = std::make_shared<const Sprite>(Sprite{"s", 100, 200, "", ""});
        // Must match the name of the set returned by clips(), or no trigger would find its clip.
        animator.controller = "heroe";
        w.frames(1);
    }
    // The sprite's draw item; none when it is not drawn.
    std::optional<DrawItem> drawn() {
        // An empty result is a normal outcome here: during a blink the sprite has no draw item at
        // all.
        for (const DrawItem& d : buildDrawList(w.engine, WorldView{}))
            if (d.object == o.id()) return d;
        return std::nullopt;
    }
};

TEST(Animation, AHitFlashesAndTheSpriteComesBackAsItWas) {
    Animated a;
    const DrawItem rest = *a.drawn();
    a.animator.setTrigger("nothingPlaysThis");
    EXPECT_EQ(a.drawn()->color, rest.color);
    a.animator.setTrigger("damage");
    a.w.frames(6);  // 0.1 s
    const Color flash = a.drawn()->color;
    // Green runs from 0 to 1 over 0.4 s, so 0.1 s in it is 0.25. The tolerance covers about one
    // frame, which adds 0.04.
    EXPECT_NEAR(flash.g, 0.25f, 0.05f) << "red at first, whitening";
    EXPECT_EQ(flash.r, 1);
    a.animator.setTrigger("disparo");  // a shot's kick does not cut the hit's flash short
    // The hit has priority 1 while the shot keeps the default, so the hit goes on playing.
    EXPECT_EQ(a.animator.playing(), "damage");
    // With the 6 frames before, this makes 0.6 s, past the hit's 0.4 s.
    a.w.frames(30);
    EXPECT_EQ(a.drawn()->color, rest.color);
    EXPECT_EQ(a.drawn()->size, rest.size);
    EXPECT_EQ(a.animator.playing(), "");
    a.animator.setTrigger("disparo");
    // 0.05 s into a 0.2 s kick the scale is a quarter of the way back to 1: about 0.85 across and
    // 1.15 up.
    a.w.frames(3);
    EXPECT_LT(a.drawn()->size.x, rest.size.x) << "a shot squashes the sprite";
    EXPECT_GT(a.drawn()->size.y, rest.size.y);
}

TEST(Animation, ADeathPlaysOutAboutTheFeetAndStaysUntilTheRespawnWhichBlinks) {
    Animated a;
    const DrawItem rest = *a.drawn();
    a.animator.setTrigger("muerto");
    // One second, twice the clip's length, so what is seen next is the held last key and not a
    // passing moment.
    a.w.frames(60);
    const DrawItem dead = *a.drawn();
    EXPECT_NEAR(dead.size.x, 2 * rest.size.x, 0.01f);
    EXPECT_NEAR(dead.size.y, rest.size.y / 2, 0.01f);
    // Compares the bottom edges. At half the height the centre has to drop by a quarter of the
    // resting height for the feet to stay put.
    EXPECT_NEAR(dead.centre.y - dead.size.y / 2, rest.centre.y - rest.size.y / 2, 0.01f)
        << "squashed onto its feet";
    EXPECT_NEAR(dead.color.a, 0.25f, 0.01f) << "faded, and held there";

    a.animator.setTrigger("respawn");
    int shown = 0, hidden = 0;
    // 54 frames are 0.9 s, still inside the 1 s clip. Shown and hidden frames should each be near
    // half of them, so a bound of 20 leaves room for where the blinks fall.
    for (int f = 0; f < 54; ++f) {
        a.w.frames(1);
        (a.drawn() ? shown : hidden)++;
    }
    EXPECT_GT(shown, 20);
    EXPECT_GT(hidden, 20) << "it blinks while the shield lasts";
    // 64 frames in all, just past the clip's end, so the sprite must be back for good, with
    // neither the blink nor the death's fade and squash left.
    a.w.frames(10);
    ASSERT_TRUE(a.drawn());
    EXPECT_EQ(a.drawn()->color, rest.color);
    EXPECT_EQ(a.drawn()->size, rest.size);
}

TEST(Animation, PauseHoldsTheClipAndADisabledAnimatorPlaysNothing) {
    Animated a;
    a.animator.setTrigger("damage");
    // 60 frames would outlast the 0.4 s clip if time ran; at scale 0 it must still be playing. The
    // 30 frames after the pause are 0.5 s, enough to finish it.
    a.w.engine.setTimeScale(0);
    a.w.frames(60);
    EXPECT_EQ(a.animator.playing(), "damage");
    a.w.engine.setTimeScale(1);
    a.w.frames(30);
    EXPECT_EQ(a.animator.playing(), "");
    a.animator.setEnabled(false);
    a.animator.setTrigger("damage");
    EXPECT_EQ(a.animator.playing(), "");
}

// What the game's behaviours fire on the characters of the first level has a clip.
TEST(Animation, TheBundledCharactersHaveTheirClips) {
    const AssetList all = readAssetFolder(GameData::assetsFolder(MX_DATA_DIR));
    AssetStore store;
    installAssets(all, store);
    // The names have to match the triggers letter for letter: "trinchera" dies with "muerte" where
    // the others use "muerto".
    const std::pair<const char*, std::vector<const char*>> wanted[] = {
        {"jugador", {"damage", "muerto", "respawn", "disparo"}},
        {"bromwel", {"damage", "muerto"}},
        {"virusMutado", {"damage", "muerto"}},
        {"ruflo", {"ataque"}},
        {"kortel", {"muerto", "ataque"}},
        {"trinchera", {"damage", "muerte"}},
        {"puertaBar", {"abierto", "cerrado"}},
    };
    for (const auto& [controller, triggers] : wanted) {
        const AnimationRef set = store.animation(controller);
        // A missing set ends the test, since set is dereferenced next; a missing clip is only
        // recorded, so one run lists them all.
        ASSERT_TRUE(set) << controller;
        for (const char* t : triggers) EXPECT_TRUE(set->clip(t)) << controller << " " << t;
    }
    const AnimationClip* respawn = store.animation("jugador")->clip("respawn");
    EXPECT_GT(respawn->blink, 0);
}

}  // namespace
}  // namespace mx::test
