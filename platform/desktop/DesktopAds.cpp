// The desktop advert stand-in's timing and results.
#include "platform/desktop/DesktopAds.h"

#include <utility>

namespace mx {

// Plays one pretend advert at a time as a countdown. After initialize(), present() picks the kind
// from the placement, sets the seconds and keeps the callback; tick() running out or skip() then
// ends it through close(), which delivers the result once.
void DesktopAds::initialize(const std::string& gameId, bool testMode) {
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
}

bool DesktopAds::readyQuery(const std::string&) const {
    return initialized_ && kind_ == Kind::None;
}

void DesktopAds::present(const std::string& placement, ResultCallback onResult) {
    // Before initialize(), or while another advert is showing, the caller gets Failed at once and
    // the current advert goes on undisturbed.
    if (!readyQuery(placement)) {
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    kind_ = placement.empty() ? Kind::Interstitial : Kind::Rewarded;
    placement_ = placement;
    secondsLeft_ = kind_ == Kind::Interstitial ? kInterstitialSeconds : kRewardedSeconds;
    onResult_ = std::move(onResult);
    reportShown(placement);
}

void DesktopAds::tick(float seconds) {
    // Written as a negation so that NaN is rejected too; it would leave a countdown that never
    // ends.
    if (kind_ == Kind::None || !(seconds > 0)) return;
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) close(ShowResult::Finished);
}

bool DesktopAds::skip() {
    if (!skippable()) return false;
    close(ShowResult::Skipped);
    return true;
}

void DesktopAds::close(ShowResult result) {
    // Clear first: the callback may ask for the next advert at once.
    ResultCallback cb = std::exchange(onResult_, {});
    kind_ = Kind::None;
    placement_.clear();
    secondsLeft_ = 0;
    if (cb) cb(result);
}

}  // namespace mx
