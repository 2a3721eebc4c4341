// The advertising service the game talks to: supported query, initialise, ready query and the
// two kinds of show (default placement, and a named placement with a result callback).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/services/Platform.h"
#include "core/services/Trace.h"

namespace mx {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
const char* showResultName(ShowResult r);

/// Every ready query and show attempt is traced as "advertRequested" ({"placement", "request":
/// "ready"|"show", and "ready": bool for queries}) and every advert that goes on screen as
/// "advertShown" ({"placement"}); the empty placement is the default (interstitial) one.
/// Implementations supply the protected hooks; the public calls are the same for all of them.
class Ads {
public:
    using ResultCallback = std::function<void(ShowResult)>;
    virtual ~Ads() = default;
    [[nodiscard]] virtual bool isSupported(RuntimePlatform platform) const = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    /// Ready query; an empty placement is the default (interstitial) one.
    [[nodiscard]] bool isReady(const std::string& placement = {}) const;
    /// Shows the default placement (nothing happens when none is ready).
    void show();
    /// Shows a named placement; the callback receives the result once it is over (Failed at
    /// once when nothing could be shown).
    void show(const std::string& placement, ResultCallback onResult);
    /// Advances a running advert (desktop stand-in); called once a frame with real seconds.
    virtual void tick(float /*seconds*/) {}

    /// Where requests and shows are traced (the engine's trace); null: not traced.
    void traceTo(Trace* trace) { trace_ = trace; }

protected:
    [[nodiscard]] virtual bool readyQuery(const std::string& placement) const = 0;
    /// Puts the placement on screen (an empty name: the default one, whose onResult is empty),
    /// calling reportShown() once it shows. Must deliver Failed to onResult when it cannot.
    virtual void present(const std::string& placement, ResultCallback onResult) = 0;
    /// To be called by present() as the advert goes on screen, before any result.
    void reportShown(const std::string& placement);

private:
    Trace* trace_ = nullptr;  // non-owning: the engine owns both the trace and this service
};

/// Ads whose readiness and results are set by the test or input script, per placement ("" is
/// the default one). A show of a placement that is not ready shows nothing and reports Failed,
/// as the real service does; otherwise the placement's next queued result, else `result`, is
/// delivered at once, inside show().
class ScriptedAds final : public Ads {
public:
    bool supported = true;
    /// Readiness of every placement without an entry in readyFor.
    bool ready = true;
    std::map<std::string, bool> readyFor;
    /// The result of every show whose placement has no queued result left.
    ShowResult result = ShowResult::Finished;
    /// Results for the next shows of a placement, in order; each show takes the first.
    std::map<std::string, std::deque<ShowResult>> resultsFor;
    bool initialized = false;
    bool testMode = false;
    std::string gameId;
    std::vector<std::string> shown;  ///< placements shown, "" for the default one

    bool isSupported(RuntimePlatform) const override { return supported; }
    void initialize(const std::string& id, bool test) override {
        initialized = true;
        gameId = id;
        testMode = test;
    }

protected:
    bool readyQuery(const std::string& placement) const override {
        const auto it = readyFor.find(placement);
        return it == readyFor.end() ? ready : it->second;
    }
    void present(const std::string& placement, ResultCallback onResult) override {
        if (!readyQuery(placement)) {
            if (onResult) onResult(ShowResult::Failed);
            return;
        }
        ShowResult r = result;
        if (auto it = resultsFor.find(placement); it != resultsFor.end() && !it->second.empty()) {
            r = it->second.front();
            it->second.pop_front();
        }
        shown.push_back(placement);
        reportShown(placement);
        if (onResult) onResult(r);
    }
};

}  // namespace mx
