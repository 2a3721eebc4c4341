// The desktop's advertising service: there is none, so the game hears that adverts are not
// supported and nothing ever shows (the stand-in panel of DesktopAds is behind an option).
#pragma once

#include "core/services/Ads.h"

namespace mx {

/// Not supported anywhere, never ready; a show shows nothing and reports Failed.
class NoAds final : public Ads {
public:
    bool isSupported(RuntimePlatform) const override { return false; }
    void initialize(const std::string&, bool) override {}

protected:
    bool readyQuery(const std::string&) const override { return false; }
    void present(const std::string&, ResultCallback onResult) override {
        if (onResult) onResult(ShowResult::Failed);
    }
};

}  // namespace mx
