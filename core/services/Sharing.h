// Sharing with other apps: the share sheet (text, picture and link), the store page, and the
// Android send intent. This machine has none of them; the stand-in here does the least each
// needs and shows every request in the trace.
#pragma once

#include <functional>
#include <string>

#include "core/media/Screen.h"
#include "core/services/Trace.h"

namespace mx {

class Platform;

/// How a share sheet ended: the only result there is.
enum class ShareResult { Closed = 0 };
/// "CLOSED".
const char* shareResultName(ShareResult r);

struct ShareSheet {
    std::string text;
    Picture image;
    std::string link;
};

/// An Android send intent, as the game builds it.
struct SendIntent {
    std::string action;   ///< "android.intent.action.SEND"
    std::string stream;   ///< EXTRA_STREAM: "file://" and the full path of the picture
    std::string text;     ///< EXTRA_TEXT
    std::string subject;  ///< EXTRA_SUBJECT
    std::string type;     ///< MIME type
};

/// Traced as "shareRequested" ({"height", "link", "text", "width"} of the sheet and its
/// picture), "shareFinished" ({"result"}), "storePageRequested" ({"app", "url"}) and
/// "intentSent" ({"action", "stream", "subject", "text", "type"}). Implementations supply the
/// protected hooks; the public calls are the same for all of them.
class Sharing {
public:
    using Done = std::function<void(ShareResult)>;
    virtual ~Sharing() = default;

    /// Shows the share sheet; `done` gets the result once it closes.
    void share(const ShareSheet& sheet, Done done);
    /// Opens the store page of an application identifier.
    void openStorePage(const std::string& appId);
    /// Starts the activity for a send intent; false when it could not be started.
    bool sendIntent(const SendIntent& intent);

    /// The store address of an application: "market://details?id=" and the identifier.
    [[nodiscard]] static std::string storeAddress(const std::string& appId);

    /// Where requests are traced (the engine's trace); null: not traced.
    void traceTo(Trace* trace) { trace_ = trace; }
    /// The platform whose opener the stand-in uses (the engine's).
    void useOpener(Platform* platform) { opener_ = platform; }

protected:
    /// Must call `done` once, at once or later on the game thread.
    virtual void showSheet(const ShareSheet& sheet, Done done) = 0;
    virtual void openStore(const std::string& appId) = 0;
    virtual bool startIntent(const SendIntent& intent) = 0;
    [[nodiscard]] Platform* opener() const { return opener_; }
    void traceFinished(ShareResult r);

private:
    Trace* trace_ = nullptr;      // non-owning: the engine owns the trace,
    Platform* opener_ = nullptr;  // the platform and this service
};

/// The stand-in of a machine without the share plug-in and without Android: the sheet closes
/// at once with Closed; the store page goes to the platform's opener (which opens addresses
/// without a shell), and so does the intent's picture unless the running platform is Android,
/// where the intent is only traced (the activity would take it).
class StandInSharing final : public Sharing {
public:
    int sheetsShown = 0;

protected:
    void showSheet(const ShareSheet& sheet, Done done) override;
    void openStore(const std::string& appId) override;
    bool startIntent(const SendIntent& intent) override;
};

}  // namespace mx
