// The desktop advert stand-in: readiness, the on-screen state the front end draws, skipping and
// the results it reports.
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/NoAds.h"

namespace mx {
namespace {

// Checks two implementations of the advert interface: one that refuses every show, and one that
// plays a single advert at a time on a clock moved by tick(). An advert there goes from
// initialize() through show() to its end by tick() or skip(), and a rewarded one then hands its
// result to the callback. The recorder keeps those results in order, so comparing the list also
// catches a result reported twice. No test waits in real time.
struct Recorder {
    std::vector<ShowResult> results;
    // The callback holds this recorder's address, so it must not run once the recorder is gone.
    Ads::ResultCallback callback() {
        return [this](ShowResult r) { results.push_back(r); };
    }
};

// The desktop has no advertising service: the game hears so, and no advert ever shows.
TEST(NoAds, NotSupportedNeverReadyAndAShowReportsFailedWithNothingShown) {
    NoAds ads;
    Trace trace;
    trace.setRecording(true);
    ads.traceTo(&trace);
    for (RuntimePlatform p : {RuntimePlatform::linux, RuntimePlatform::android})
        EXPECT_FALSE(ads.isSupported(p));
    ads.initialize("1234", false);
    EXPECT_FALSE(ads.isReady());
    EXPECT_FALSE(ads.isReady("recompensa"));
    Recorder rec;
    ads.show();
    ads.show("recompensa", rec.callback());
    // One result for two shows: the first was given no callback to report to.
    EXPECT_EQ(rec.results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_TRUE(trace.ofKind("advertShown").empty());
}

TEST(DesktopAds, ReadyOnlyOnceInitialisedAndWhileNothingShows) {
    DesktopAds ads;
    Recorder rec;
    EXPECT_FALSE(ads.isReady());
    // Before initialize() a show is refused, and the callback hears Failed within the call itself,
    // without a tick.
    ads.show("recompensa", rec.callback());
    EXPECT_EQ(rec.results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_EQ(ads.showing(), DesktopAds::Kind::None);

    ads.initialize("1234", false);
    EXPECT_TRUE(ads.isReady());
    // Without a placement the advert is an interstitial; with one, as below, it is a rewarded
    // video.
    ads.show();
    EXPECT_EQ(ads.showing(), DesktopAds::Kind::Interstitial);
    EXPECT_FALSE(ads.isReady());
    ads.show("recompensa", rec.callback());  // one at a time
    // The list now holds two failures, the one from before initialize() and this one; the advert
    // on screen is not disturbed.
    EXPECT_EQ(rec.results.back(), ShowResult::Failed);
    EXPECT_EQ(ads.showing(), DesktopAds::Kind::Interstitial);
}

TEST(DesktopAds, InterstitialRunsItsTimeAndCannotBeSkipped) {
    DesktopAds ads;
    ads.initialize("1234", false);
    ads.show();
    EXPECT_FLOAT_EQ(ads.secondsLeft(), DesktopAds::kInterstitialSeconds);
    EXPECT_FALSE(ads.skippable());
    EXPECT_FALSE(ads.skip());
    // Stops half a second short, so the next tick brings the time left to zero, and reaching zero
    // is enough to close the advert.
    ads.tick(DesktopAds::kInterstitialSeconds - 0.5f);
    EXPECT_EQ(ads.showing(), DesktopAds::Kind::Interstitial);
    EXPECT_FLOAT_EQ(ads.secondsLeft(), 0.5f);
    ads.tick(0.5f);
    EXPECT_EQ(ads.showing(), DesktopAds::Kind::None);
    EXPECT_TRUE(ads.isReady());
}

TEST(DesktopAds, RewardedVideoFinishesOrIsSkipped) {
    struct Case {
        bool skip;
        ShowResult expected;
    };
    for (const Case c : {Case{false, ShowResult::Finished}, Case{true, ShowResult::Skipped}}) {
        DesktopAds ads;
        Recorder rec;
        ads.initialize("1234", false);
        ads.show("recompensa", rec.callback());
        ASSERT_EQ(ads.showing(), DesktopAds::Kind::Rewarded);
        EXPECT_EQ(ads.placement(), "recompensa");
        EXPECT_TRUE(ads.skippable());
        ads.tick(1);
        EXPECT_TRUE(rec.results.empty()) << "no result while it plays";
        // The finishing case ticks the full length on top of the second already played. It
        // overshoots the end by one second and must still report a single Finished.
        if (c.skip)
            EXPECT_TRUE(ads.skip());
        else
            ads.tick(DesktopAds::kRewardedSeconds);
        EXPECT_EQ(rec.results, std::vector<ShowResult>{c.expected});
        EXPECT_EQ(ads.showing(), DesktopAds::Kind::None);
        ads.tick(10);
        EXPECT_EQ(rec.results.size(), 1u) << "reported once";
    }
}

TEST(DesktopAds, ResultCallbackMayAskForTheNextAdvert) {
    DesktopAds ads;
    ads.initialize("1234", false);
    std::vector<ShowResult> results;
    // The callback calls show() again from inside skip(). That works only if the first video is
    // cleared before its result is reported: otherwise the second would be refused as one too
    // many, or wiped when skip() goes on.
    ads.show("recompensa", [&](ShowResult r) {
        results.push_back(r);
        if (results.size() == 1)
            ads.show("recompensa", [&](ShowResult r2) { results.push_back(r2); });
    });
    ads.skip();
    EXPECT_EQ(ads.showing(), DesktopAds::Kind::Rewarded) << "the second video is on screen";
    ads.tick(DesktopAds::kRewardedSeconds);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
}

TEST(DesktopAds, EveryRequestAndShowIsTraced) {
    DesktopAds ads;
    Trace trace;
    ads.traceTo(&trace);
    ads.initialize("1234", false);
    (void)ads.isReady();
    ads.show();
    ads.show("recompensa", {});  // refused: the interstitial is still on
    std::vector<std::string> kinds;
    // An event without a "request" field gets "shown" as its suffix, so "advertShown:shown" marks
    // the advert itself and not a request.
    for (const auto& e : trace.events())
        kinds.push_back(e.kind + ":" + e.data.value("request", "shown"));
    // The readiness question is traced although its answer is dropped, and initialize() leaves no
    // event. The refused show adds a request with no advertShown after it.
    EXPECT_EQ(kinds, (std::vector<std::string>{"advertRequested:ready", "advertRequested:show",
                                               "advertShown:shown", "advertRequested:show"}));
}

}  // namespace
}  // namespace mx
