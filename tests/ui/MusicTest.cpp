// The random music: no song twice in a row, the next one when a song ends, an immediate
// re-pick, and the lists the game should not have (one song, none); the five-second silence.
#include <gtest/gtest.h>

#include "core/media/AudioSource.h"
#include "tests/support/Harness.h"
#include "ui/control_musicaEscena.h"
#include "ui/gestorMusica.h"

namespace mx {
namespace {

struct Radio {
    test::World w;
    SceneObject* o = nullptr;
    gestorMusica* g = nullptr;

    /// Songs of the given lengths, "c0", "c1", ...; `held` is the index of the clip the
    /// source holds when the scene starts (-1: none, and no source at all).
    Radio(std::vector<float> lengths, int held = -1, std::uint64_t seed = 7) {
        w.engine.random().setSeed(seed);
        o = &w.object("Musica");
        g = &o->add<gestorMusica>();
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const std::string name = "c" + std::to_string(i);
            w.engine.assets().addClip({name, lengths[i]});
            g->pistasMusicales.push_back(w.engine.assets().clip(name));
        }
        if (held >= 0) o->add<AudioSource>().setClip(g->pistasMusicales[std::size_t(held)]);
        w.engine.loadTree(*o);
    }
    /// (time, clip) of every play.
    [[nodiscard]] std::vector<std::pair<double, std::string>> plays() const {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& e : w.events("sound")) {
            EXPECT_FALSE(e.data["oneShot"].get<bool>());
            out.emplace_back(e.time, e.data["clip"]);
        }
        return out;
    }
};

TEST(GestorMusica, ThreeSongsNeverRepeatAndEachStartsWhenTheLastEnds) {
    Radio r({1.0f, 1.5f, 2.0f});
    r.w.run(60, 0.125f);
    const auto plays = r.plays();
    ASSERT_GT(plays.size(), 25u);
    ASSERT_NE(r.o->get<AudioSource>(), nullptr) << "a source is added when missing";
    EXPECT_EQ(r.o->get<AudioSource>()->output, "");
    for (std::size_t i = 1; i < plays.size(); ++i) {
        EXPECT_NE(plays[i].second, plays[i - 1].second) << "play " << i;
        const float len = r.w.engine.assets().clip(plays[i - 1].second)->length;
        EXPECT_DOUBLE_EQ(plays[i].first, plays[i - 1].first + len) << "play " << i;
    }
    EXPECT_EQ(r.g->runningSequences("EligeCancion"), 1);
    EXPECT_EQ("c" + std::to_string(r.g->cancionActual), plays.back().second);
}

TEST(GestorMusica, ADrawOfTheHeldSongPicksAgainInTheSameFrame) {
    // Seeds over many runs: whenever the first draw hits the held song, the song that plays
    // in the first frame is another one, and no play of the held song comes first.
    int repicked = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Radio r({3, 3, 3}, 0, seed);
        r.w.frames(1);
        const auto plays = r.plays();
        ASSERT_EQ(plays.size(), 1u) << "seed " << seed;
        EXPECT_NE(plays[0].second, "c0") << "seed " << seed;
        EXPECT_EQ(r.g->runningSequences("EligeCancion"), 1);
        repicked += static_cast<int>(r.w.events("sequenceStarted").size()) - 1;
    }
    EXPECT_GT(repicked, 0) << "some seed drew the held song first";
}

TEST(GestorMusica, OneSongTheSourceHoldsLoopsAndAnEmptyListPlaysNothing) {
    Radio one({2}, 0);
    one.w.run(5, 0.25f);
    EXPECT_EQ(one.plays().size(), 3u) << "at 0, 2 and 4 s: the only song plays again";
    Radio none({});
    none.w.run(2);
    EXPECT_TRUE(none.plays().empty());
    EXPECT_EQ(none.g->runningSequences("EligeCancion"), 0) << "nothing left choosing";
}

TEST(GestorMusica, MusicMadeInactiveByThePauseStartsAgainWhenActive) {
    Radio r({2, 2, 2});
    r.w.run(1, 0.25f);
    r.o->setActive(false);
    r.w.run(3, 0.25f);
    EXPECT_EQ(r.plays().size(), 1u) << "no choosing while inactive";
    r.o->setActive(true);
    const auto plays = r.plays();
    ASSERT_EQ(plays.size(), 2u) << "a new song at once";
    EXPECT_NE(plays[1].second, plays[0].second);
    EXPECT_EQ(r.g->runningSequences("EligeCancion"), 1);
}

TEST(ControlMusicaEscena, TwoCallsTwoSecondsApartBringTheMusicBackFiveSecondsAfterTheFirst) {
    test::World w;
    SceneObject& o = w.object("Musica");
    auto& audio = o.add<AudioSource>();
    auto& c = o.add<control_musicaEscena>();
    w.engine.loadTree(o);
    c.GestionMusica();
    w.run(2, 0.25f);
    c.GestionMusica();
    w.run(2.75f, 0.25f);
    EXPECT_FALSE(audio.enabled()) << "4.75 s after the first call";
    w.run(0.5f, 0.25f);
    EXPECT_TRUE(audio.enabled()) << "5.25 s after the first call";
    EXPECT_EQ(c.runningSequences("PararYReanudarMusica"), 1) << "the second one still waits";
    w.run(2, 0.25f);
    EXPECT_TRUE(audio.enabled());
    EXPECT_EQ(c.runningSequences("PararYReanudarMusica"), 0);
}

}  // namespace
}  // namespace mx
