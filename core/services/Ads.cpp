// The traced front of the advertising service.
#include "core/services/Ads.h"

namespace mx {

const char* showResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            return "finished";
    }
    return "?";
}

bool Ads::isReady(const std::string& placement) const {
    const bool ready = readyQuery(placement);
    if (trace_)
        trace_->emit("advertRequested",
                     {{"placement", placement}, {"request", "ready"}, {"ready", ready}});
    return ready;
}

void Ads::show() {
    if (trace_) trace_->emit("advertRequested", {{"placement", ""}, {"request", "show"}});
    present({}, {});
}

void Ads::show(const std::string& placement, ResultCallback onResult) {
    if (trace_) trace_->emit("advertRequested", {{"placement", placement}, {"request", "show"}});
    present(placement, std::move(onResult));
}

void Ads::reportShown(const std::string& placement) {
    if (trace_) trace_->emit("advertShown", {{"placement", placement}});
}

}  // namespace mx
