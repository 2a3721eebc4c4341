// Desktop stand-in for the advertising SDK: a pretend interstitial or rewarded video that the
// front end draws over the game for a few seconds, then reports its result.
#pragma once

#include <string>

#include "core/services/Ads.h"

namespace mx {

/// Supported everywhere and ready once initialised, while nothing else is showing. The default
/// placement plays an interstitial; any named placement plays a rewarded video, which the
/// player may skip. Time runs only through tick(), in real seconds, so a paused game does not
/// stop an advert.
class DesktopAds final : public Ads {
public:
    enum class Kind { None, Interstitial, Rewarded };
    static constexpr float kInterstitialSeconds = 3.0f;
    static constexpr float kRewardedSeconds = 5.0f;

    bool isSupported(RuntimePlatform) const override { return true; }
    void initialize(const std::string& gameId, bool testMode) override;
    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] const std::string& gameId() const { return gameId_; }
    [[nodiscard]] bool testMode() const { return testMode_; }

    // What the front end draws.
    [[nodiscard]] Kind showing() const { return kind_; }
    [[nodiscard]] const std::string& placement() const { return placement_; }
    [[nodiscard]] float secondsLeft() const { return secondsLeft_; }
    [[nodiscard]] bool skippable() const { return kind_ == Kind::Rewarded; }

    /// Advances the advert on screen; when its time is up it closes and reports Finished.
    void tick(float seconds) override;
    /// The player closes the rewarded video early: it reports Skipped. False when nothing
    /// skippable is showing.
    bool skip();

protected:
    bool readyQuery(const std::string& placement) const override;
    void present(const std::string& placement, ResultCallback onResult) override;

private:
    void close(ShowResult result);

    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    Kind kind_ = Kind::None;
    std::string placement_;
    float secondsLeft_ = 0;
    ResultCallback onResult_;
};

}  // namespace mx
