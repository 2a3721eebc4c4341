// The traced front of the sharing service and its stand-in.
#include "core/services/Sharing.h"

#include "core/services/Platform.h"

namespace mx {

const char* shareResultName(ShareResult r) {
    switch (r) {
        case ShareResult::Closed:
            return "CLOSED";
    }
    return "?";
}

std::string Sharing::storeAddress(const std::string& appId) {
    return "market://details?id=" + appId;
}

void Sharing::share(const ShareSheet& sheet, Done done) {
    if (trace_)
        trace_->emit("shareRequested", {{"height", sheet.image.height},
                                        {"link", sheet.link},
                                        {"text", sheet.text},
                                        {"width", sheet.image.width}});
    // The request is traced first because showSheet() may finish, and trace "shareFinished",
    // before it returns.
    showSheet(sheet, std::move(done));
}

void Sharing::traceFinished(ShareResult r) {
    if (trace_) trace_->emit("shareFinished", {{"result", shareResultName(r)}});
}

void Sharing::openStorePage(const std::string& appId) {
    if (trace_) trace_->emit("storePageRequested", {{"app", appId}, {"url", storeAddress(appId)}});
    openStore(appId);
}

bool Sharing::sendIntent(const SendIntent& intent) {
    if (trace_)
        trace_->emit("intentSent", {{"action", intent.action},
                                    {"stream", intent.stream},
                                    {"subject", intent.subject},
                                    {"text", intent.text},
                                    {"type", intent.type}});
    return startIntent(intent);
}

void StandInSharing::showSheet(const ShareSheet&, Done done) {
    ++sheetsShown;
    // Traced before the callback, so whatever done emits follows "shareFinished".
    traceFinished(ShareResult::Closed);
    // Calling an empty std::function would throw, so a caller may pass none.
    if (done) done(ShareResult::Closed);
}

void StandInSharing::openStore(const std::string& appId) {
    // Without an opener, nothing happens beyond the trace already made by openStorePage().
    if (Platform* p = opener()) p->openUrl(storeAddress(appId));
}

bool StandInSharing::startIntent(const SendIntent& intent) {
    Platform* p = opener();
    // No opener means false even though sendIntent() has already traced "intentSent".
    if (!p) return false;
    // On Android the activity takes the intent (here only its trace); elsewhere the picture
    // goes to the opener.
    if (p->runtime() != RuntimePlatform::android) p->openUrl(intent.stream);
    return true;
}

}  // namespace mx
