// JSON Lines trace output.
#include "core/scene/TraceWriter.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/object/Registry.h"
#include "core/services/Trace.h"

namespace mx {

// Turns trace events into lines of JSON and writes them to a file as they arrive. The listener set
// up by attach() and the direct write() both format with traceLine and hand the line to the shared
// State, which flushes it and keeps the first failure in problem. Once that is set, later lines
// are dropped, and close() returns false.
std::string traceLine(const TraceEvent& e) {
    nlohmann::ordered_json j;
    j["frame"] = e.frame;
    j["time"] = e.time;
    j["kind"] = e.kind;
    if (e.data.is_object()) {
        // Details named frame, time or kind are skipped, so they cannot overwrite the event's own
        // values.
        for (const auto& [key, value] : e.data.items())
            if (key != "frame" && key != "time" && key != "kind") j[key] = value;
    } else if (!e.data.is_null()) {
        j["data"] = e.data;
    }
    // Text that is not UTF-8 (a typed text, a setting) is written as U+FFFD, never fails.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {
std::string failure(const std::string& path, const std::string& reason) {
    return "cannot write the trace file " + quoteText(path) + ": " + reason;
}
}  // namespace

TraceWriter::TraceWriter(const std::string& path) : state_(std::make_shared<State>()) {
    state_->path = path;
    if (!state_->out.open(path)) throw std::runtime_error(failure(path, state_->out.reason()));
}

void TraceWriter::State::write(const std::string& line) {
    if (!problem.empty()) return;
    out.stream() << line << '\n';
    if (!out.flush()) problem = failure(path, out.reason());
}

void TraceWriter::attach(Trace& trace) {
    // A weak pointer lets the listener outlive the writer: lock() then fails and the event is
    // ignored.
    std::weak_ptr<State> weak = state_;
    trace.addListener([weak](const TraceEvent& e) {
        if (auto state = weak.lock()) state->write(traceLine(e));
    });
}

void TraceWriter::write(const TraceEvent& e) { state_->write(traceLine(e)); }

bool TraceWriter::close() {
    if (!state_->out.close() && state_->problem.empty())
        state_->problem = failure(state_->path, state_->out.reason());
    return state_->problem.empty();
}

}  // namespace mx
