// navigator.share() answers come back through an exported function, matched by number.
#include "platform/web/WebSharing.h"

#include <emscripten.h>

#include <functional>
#include <iterator>
#include <map>
#include <utility>

#include "core/services/Platform.h"

namespace {

// Sheets still open, each with the sharing that showed it.
struct OpenSheet {
    const mx::WebSharing* owner;
    std::function<void()> close;
};
std::map<int, OpenSheet>& openSheets() {
    static std::map<int, OpenSheet> sheets;
    return sheets;
}

// clang-format off
// 1 when the sheet was shown (its end comes later), 0 when the browser has none.
EM_JS(int, mx_web_share, (int id, const char* text, const char* link), {
    if (!navigator.share) return 0;
    const data = {title: "Morbelix", text: UTF8ToString(text)};
    const url = UTF8ToString(link);
    if (url) data.url = url;
    navigator.share(data).then(function() { _mx_web_share_done(id); },
                               function() { _mx_web_share_done(id); });
    return 1;
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void mx_web_share_done(int id) {
    auto it = openSheets().find(id);
    if (it == openSheets().end()) return;
    auto close = std::move(it->second.close);
    openSheets().erase(it);
    close();
}

namespace mx {

void WebSharing::showSheet(const ShareSheet& sheet, Done done) {
    static int next = 0;
    const int id = ++next;
    // The sheet says only that it closed, whatever the player chose (as on a phone).
    openSheets()[id] = {this, [this, done] {
                            traceFinished(ShareResult::Closed);
                            if (done) done(ShareResult::Closed);
                        }};
    if (!mx_web_share(id, sheet.text.c_str(), sheet.link.c_str())) mx_web_share_done(id);
}

WebSharing::~WebSharing() {
    // A sheet that closes after this sharing has gone reaches no one.
    for (auto it = openSheets().begin(); it != openSheets().end();)
        it = it->second.owner == this ? openSheets().erase(it) : std::next(it);
}

void WebSharing::openStore(const std::string& appId) {
    if (Platform* p = opener()) p->openUrl(storeAddress(appId));
}

bool WebSharing::startIntent(const SendIntent&) { return false; }

}  // namespace mx
