// The diagnostic log and the event trace: every log line and engine event, with frame and time.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace mx {

/// One traced event. `kind` is one of: "log", "sceneLoaded", "objectCreated",
/// "objectDestroyed", "trigger", "sound", "sequenceStarted", "sequenceStopped", "timer",
/// "advertRequested", "advertShown", "urlOpened", "shareRequested", "quit"; `data` holds
/// the details (for "log": {"text": line}).
struct TraceEvent {
    std::int64_t frame = 0;
    double time = 0;
    std::string kind;
    nlohmann::json data;
};

class Trace {
public:
    using Listener = std::function<void(const TraceEvent&)>;

    /// Whether anything takes events: recording is on or a listener is set. Code that traces
    /// often checks it first, so that a run nobody traces does not build the details.
    [[nodiscard]] bool wanted() const { return recording_ || !listeners_.empty(); }
    /// Records an event (when recording) and passes it to every listener.
    void emit(std::string kind, nlohmann::json data);
    /// A diagnostic line: written as it stands, no level or prefix.
    void log(std::string_view line) { emit("log", {{"text", std::string(line)}}); }

    void addListener(Listener l) { listeners_.push_back(std::move(l)); }
    /// Keep events in memory for tests (on by default).
    void setRecording(bool on) { recording_ = on; }
    [[nodiscard]] const std::vector<TraceEvent>& events() const { return events_; }
    /// The recorded log lines, in order.
    [[nodiscard]] std::vector<std::string> lines() const;
    /// The recorded events of one kind.
    [[nodiscard]] std::vector<TraceEvent> ofKind(std::string_view kind) const;
    void clear() { events_.clear(); }

    void setClock(std::int64_t frame, double time) {
        frame_ = frame;
        time_ = time;
    }

private:
    std::vector<Listener> listeners_;
    std::vector<TraceEvent> events_;
    bool recording_ = true;
    std::int64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace mx
