// The reachability checks and the probe on the scripted network: notices, quit timers, the
// 20 s cycle, mobile data counting as connected, and the probe's quit.
#include <gtest/gtest.h>

#include "services/checkInternet.h"
#include "services/checkInternetBasico.h"
#include "services/checkInternetUpdate.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// Drives the connectivity components frame by frame with a reachability the tests set by hand, and
// reads the results from the log lines and the traced events. Scene joins a test world with a
// notice object that starts hidden, so a visible notice must come from the component under test.
// The timed checks run on game time through until(), while the probe tests count single frames,
// because an answer comes one frame after its request.
struct Scene {
    test::World w;
    SceneObject* aviso = nullptr;

    Scene() {
        aviso = &w.object("Aviso");
        aviso->setActive(false);
    }
    /// Frames of 0.05 s until the game time reaches `t` (or the game quits).
    void until(double t) {
        while (w.engine.clock().time + 1e-9 < t && !w.engine.quitRequested()) w.engine.frame(0.05f);
    }
    // Time of the first quit event, or -1 if there was none; a test for "did not quit" therefore
    // checks for a negative value.
    [[nodiscard]] double quitAt() const {
        const auto q = w.events("quit");
        return q.empty() ? -1 : q.front().time;
    }
};

// The fields are filled in before loadTree, so the component has its notice and its delay when it
// starts.
checkInternet& addCheck(Scene& s, float tiempo) {
    SceneObject& o = s.w.object("Comprobador");
    auto& c = o.add<checkInternet>();
    c.noHayInternet = s.aviso->handle();
    c.tiempoNoHayInternet = tiempo;
    s.w.engine.loadTree(o);
    return c;
}

TEST(CheckInternet, OfflineAtTheStartShowsTheNoticeAndQuitsLater) {
    Scene s;
    s.w.platform().reachabilityValue = Reachability::None;
    addCheck(s, 3);
    s.w.frames(1);
    EXPECT_EQ(s.w.lines(), std::vector<std::string>{"No hay Internet, quito el juego"});
    EXPECT_TRUE(s.aviso->active());
    s.until(5);
    // The tolerance is one frame of 0.05 s plus rounding, since a timer can only fire on a frame.
    EXPECT_NEAR(s.quitAt(), 3.0, 0.051);
    EXPECT_FALSE(s.aviso->active());
}

TEST(CheckInternet, ChecksEveryTwentySecondsAndCountsMobileDataAsConnected) {
    Scene s;
    s.w.platform().reachabilityValue = Reachability::CarrierData;
    addCheck(s, 3);
    s.until(30);
    EXPECT_EQ(s.w.count("Hay internet"), 2) << "at the start and at 20 s";
    s.w.platform().reachabilityValue = Reachability::None;
    // Stops just short of the check due at 40 s; the next call goes just past it.
    s.until(39.9);
    EXPECT_FALSE(s.aviso->active()) << "offline at 30 s is noticed only at 40 s";
    s.until(40.05);
    EXPECT_TRUE(s.aviso->active());
    EXPECT_EQ(s.w.count("No hay Internet, quito el juego"), 1);
    s.until(50);
    // Noticed at 40 s plus the delay of 3 s.
    EXPECT_NEAR(s.quitAt(), 43.0, 0.051);
}

TEST(CheckInternet, PauseHoldsTheCycleAndAnInactiveObjectEndsIt) {
    Scene s;
    checkInternet& c = addCheck(s, 3);
    // With a time scale of 0 the 30 s below add nothing to the game time: the check at the start
    // still runs, the one due at 20 s waits until the scale is back at 1.
    s.w.engine.setTimeScale(0);
    s.w.run(30);
    EXPECT_EQ(s.w.count("Hay internet"), 1);
    s.w.engine.setTimeScale(1);
    s.until(21);
    EXPECT_EQ(s.w.count("Hay internet"), 2);
    // Inactive from 21 s to 45 s, which covers the check due at 40 s. Running on to 70 s then
    // leaves room for a later check, and none comes.
    c.object().setActive(false);
    s.until(45);
    c.object().setActive(true);
    s.until(70);
    EXPECT_EQ(s.w.count("Hay internet"), 2) << "the cycle does not restart";
}

TEST(CheckInternetBasico, ChecksOnceAtTheStartOnly) {
    for (const bool online : {true, false}) {
        Scene s;
        // The online case leaves the platform at its default, which counts as connected.
        if (!online) s.w.platform().reachabilityValue = Reachability::None;
        SceneObject& o = s.w.object("Fustino");
        auto& c = o.add<checkInternetBasico>();
        c.fustinoConexion = s.aviso->handle();
        c.tiempoOcultar = 2;
        s.w.engine.loadTree(o);
        s.w.frames(1);
        if (online) s.w.platform().reachabilityValue = Reachability::None;  // later offline
        s.until(10);
        if (online) {
            EXPECT_EQ(s.w.lines(), std::vector<std::string>{"Hay internet"});
            // Negative means that no quit event was traced.
            EXPECT_LT(s.quitAt(), 0) << "going offline after the start does nothing";
            EXPECT_FALSE(s.aviso->active());
        } else {
            EXPECT_EQ(s.w.lines(), std::vector<std::string>{"No hay Internet, quito el juego"});
            EXPECT_NEAR(s.quitAt(), 2.0, 0.051);
            EXPECT_FALSE(s.aviso->active());
        }
    }
}

TEST(CheckInternetUpdate, ProbesOneAtATimeAndQuitsInTheFrameOfAFailure) {
    test::World w;
    SceneObject& o = w.object("Sonda");
    auto& c = o.add<checkInternetUpdate>();
    w.engine.loadTree(o);
    // Requests go out in frames 1 to 4 and answers arrive in frames 2 to 4, hence four and three
    // below.
    w.frames(4);
    EXPECT_TRUE(c.hassConection);
    // One attempt under way at a time: frame 1 asks, frame 2 hears and asks again, ...
    EXPECT_EQ(w.events("probeRequested").size(), 4u);
    EXPECT_EQ(w.events("probeAnswered").size(), 3u);
    EXPECT_FALSE(w.engine.quitRequested());
    w.platform().reachabilityValue = Reachability::None;
    // One request is still open when the network goes; a request made in the first of these frames
    // is answered in the second, so a failure has arrived by then.
    w.frames(2);
    ASSERT_TRUE(w.engine.quitRequested());
    EXPECT_FALSE(c.hassConection);
    const auto answers = w.events("probeAnswered");
    EXPECT_FALSE(answers.back().data["ok"].get<bool>());
    EXPECT_EQ(w.events("quit").front().frame, answers.back().frame);
}

TEST(CheckInternetUpdate, AnAnswerThatFindsTheObjectInactiveIsDropped) {
    test::World w;
    SceneObject& o = w.object("Sonda");
    o.add<checkInternetUpdate>();
    w.engine.loadTree(o);
    w.platform().reachabilityValue = Reachability::None;
    w.frames(1);  // asks
    o.setActive(false);
    w.frames(3);  // the failed answer arrives; nobody is probing any more
    EXPECT_FALSE(w.engine.quitRequested());
    // Still only the request of frame 1: an inactive object does not ask.
    EXPECT_EQ(w.events("probeRequested").size(), 1u);
    o.setActive(true);
    // One frame to ask again and one to hear the failure.
    w.frames(2);
    EXPECT_TRUE(w.engine.quitRequested()) << "probing again, it fails and quits";
}

}  // namespace
}  // namespace mx
