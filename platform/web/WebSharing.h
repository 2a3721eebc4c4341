// Sharing in a browser: the share sheet is the Web Share API's where the browser has it
// (phones do), the store page opens in a new tab, and there is no Android send intent.
#pragma once

#include "core/services/Sharing.h"

namespace mx {

class WebSharing final : public Sharing {
public:
    WebSharing() = default;
    ~WebSharing() override;
    WebSharing(const WebSharing&) = delete;
    WebSharing& operator=(const WebSharing&) = delete;

protected:
    /// navigator.share() with the sheet's text and link (the picture stays behind: the browser
    /// build has no picture encoder); closed at once where the browser has no share sheet.
    void showSheet(const ShareSheet& sheet, Done done) override;
    void openStore(const std::string& appId) override;
    /// A browser starts no Android activity: false.
    bool startIntent(const SendIntent& intent) override;
};

}  // namespace mx
