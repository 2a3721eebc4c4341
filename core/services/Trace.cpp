// Event recording and fan-out to listeners.
#include "core/services/Trace.h"

namespace mx {

// Stamps each event with the current frame and time, passes it to the listeners in the order they
// were added, then stores it when recording.
void Trace::emit(std::string kind, nlohmann::json data) {
    TraceEvent e{frame_, time_, std::move(kind), std::move(data)};
    for (const auto& l : listeners_) l(e);
    // Moving comes last because the listeners still read the event.
    if (recording_) events_.push_back(std::move(e));
}

std::vector<std::string> Trace::lines() const {
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.kind == "log") out.push_back(e.data.value("text", ""));
    return out;
}

std::vector<TraceEvent> Trace::ofKind(std::string_view kind) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

}  // namespace mx
