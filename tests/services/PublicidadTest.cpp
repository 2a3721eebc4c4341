// Advert pacing in game time, the rewarded result lines, initialisation, and the trace of every
// advert request and show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/publicidad.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// Checks when publicidad lets an advert show, what it logs for a rewarded one, and when it
// initialises the advert service. Each test builds an AdsWorld, which sets the support flag before
// the component is added and the tree loaded. The test then moves the game clock with until(),
// asks for an advert, and reads the effects from the trace events, the log lines and the harness's
// advert service. until() needs a running clock: at time scale 0 it would not return.
struct AdsWorld {
    test::World w;
    publicidad* ads = nullptr;

    explicit AdsWorld(bool supported = true) {
        w.ads().supported = supported;
        SceneObject& player = w.object("Player");
        ads = &player.add<publicidad>();
        w.engine.loadTree(player);
    }
    /// Runs frames of 0.25 s until the game time reaches `t`.
    void until(double t) {
        while (w.engine.clock().time + 1e-9 < t) w.engine.frame(0.25f);
    }
    [[nodiscard]] int shown() const { return static_cast<int>(w.events("advertShown").size()); }
};

TEST(Publicidad, InterstitialPacingIsStrictInGameTime) {
    AdsWorld a;
    struct Step {
        double at;
        bool shows;
        const char* why;
    };
    // The steps share one world and build on each other. Shows at 1.5 and 2.75 are 1.25 s apart;
    // the request at 2.5 is exactly 1 s after the first show and is refused. Quarter seconds are
    // exact in binary, so the equal case really is equal.
    const Step steps[] = {
        {1.0, false, "first interval measured from 0, strictly"},
        {1.5, true, "past the first interval"},
        {2.0, false, "0.5 s after the last one"},
        {2.5, false, "exactly tiempoEspera after the last one"},
        {2.75, true, "past the interval again"},
    };
    int expected = 0;
    for (const Step& s : steps) {
        a.until(s.at);
        a.ads->MostrarAnuncio();
        expected += s.shows ? 1 : 0;
        EXPECT_EQ(a.shown(), expected) << "at " << s.at << ": " << s.why;
    }
    // The time of the last show, not of the last request: had the refusal at 2.5 counted, 2.75
    // would have been too early.
    EXPECT_FLOAT_EQ(a.ads->tiempoAnteriorllamada, 2.75f);
    EXPECT_EQ(a.w.ads().shown, (std::vector<std::string>{"", ""}));
}

TEST(Publicidad, PauseDoesNotShortenTheInterval) {
    AdsWorld a;
    a.until(1.5);
    a.ads->MostrarAnuncio();
    ASSERT_EQ(a.shown(), 1);
    a.w.engine.setTimeScale(0);
    a.w.run(10);  // ten real seconds, no game time
    // Were real time counted, this request would show, being ten seconds after the last.
    a.ads->MostrarAnuncio();
    EXPECT_EQ(a.shown(), 1);
    a.w.engine.setTimeScale(1);
    a.until(2.75);
    a.ads->MostrarAnuncio();
    EXPECT_EQ(a.shown(), 2);
}

TEST(Publicidad, NoAdvertReadyNeverMovesThePacingTime) {
    AdsWorld a;
    a.w.ads().ready = false;
    // Measured from 0, all three times are past the interval, so each request gets as far as the
    // ready query.
    for (double t : {1.5, 3.0, 4.5}) {
        a.until(t);
        a.ads->MostrarAnuncio();
    }
    EXPECT_EQ(a.ads->tiempoAnteriorllamada, 0);
    EXPECT_EQ(a.shown(), 0);
    // Each request asked the ready query and got "not ready"; nothing was shown.
    const auto requests = a.w.events("advertRequested");
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& e : requests) {
        // Each fallback here differs from the value expected, so an event that lacks the key fails
        // the test.
        EXPECT_EQ(e.data.value("request", ""), "ready");
        EXPECT_EQ(e.data.value("placement", "?"), "");
        EXPECT_FALSE(e.data.value("ready", true));
    }
    // Ready again: the very next request shows, since the time was never moved.
    a.w.ads().ready = true;
    a.ads->MostrarAnuncio();
    EXPECT_EQ(a.shown(), 1);
}

TEST(Publicidad, RequestInsideTheIntervalDoesNotEvenAskTheService) {
    AdsWorld a;
    a.until(0.5);
    a.ads->MostrarAnuncio();
    // No event at all shows that the time is tested before the service is asked.
    EXPECT_TRUE(a.w.events("advertRequested").empty());
}

TEST(Publicidad, RewardedResultLogLines) {
    struct Case {
        bool ready;
        ShowResult result;
        const char* line;
    };
    const Case cases[] = {
        {true, ShowResult::Finished, "premiar"},
        {true, ShowResult::Skipped, "saltado"},
        {true, ShowResult::Failed, "fallado"},
        {false, ShowResult::Finished, "fallado"},  // nothing to show: the service reports failed
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so the lines and events come from this one call.
        AdsWorld a;
        a.w.ads().ready = c.ready;
        a.w.ads().result = c.result;
        // Called at game time 0, when an interstitial would still be held back by the pacing.
        a.ads->MostrarAnuncioRecompensa();
        EXPECT_EQ(a.w.lines(), std::vector<std::string>{c.line}) << c.line;
        // No readiness test, no pacing: the show itself is the only request.
        const auto requests = a.w.events("advertRequested");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].data.value("request", ""), "show");
        EXPECT_EQ(requests[0].data.value("placement", ""), "recompensa");
        EXPECT_EQ(a.shown(), c.ready ? 1 : 0);
    }
    AdsWorld a;
    // Numbers outside the handled results log nothing, rather than falling into one of the three
    // lines.
    a.ads->ResultadoVideo(3);
    a.ads->ResultadoVideo(-1);
    EXPECT_TRUE(a.w.lines().empty());
}

TEST(Publicidad, InitialisesOnlyWhereSupportedButStillShowsOnReady) {
    {
        AdsWorld a;
        a.w.frames(1);
        EXPECT_TRUE(a.w.ads().initialized);
        EXPECT_EQ(a.w.ads().gameId, MX_AD_GAME_ID);
        EXPECT_FALSE(a.w.ads().testMode);
    }
    {
        AdsWorld a(false);
        a.w.frames(1);
        EXPECT_FALSE(a.w.ads().initialized);
        // Past the first interval, so pacing cannot hide the point: lack of support stops the
        // initialisation, not the show.
        a.until(1.5);
        a.ads->MostrarAnuncio();
        EXPECT_EQ(a.shown(), 1);
    }
}

}  // namespace
}  // namespace mx
