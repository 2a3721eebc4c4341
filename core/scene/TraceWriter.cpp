// JSON Lines trace output.
#include "core/scene/TraceWriter.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/object/Registry.h"
#include "core/services/Trace.h"

namespace mx {

std::string traceLine(const TraceEvent& e) {
    nlohmann::ordered_json j;
    j["frame"] = e.frame;
    j["time"] = e.time;
    j["kind"] = e.kind;
    if (e.data.is_object()) {
        for (const auto& [key, value] : e.data.items())
            if (key != "frame" && key != "time" && key != "kind") j[key] = value;
    } else if (!e.data.is_null()) {
        j["data"] = e.data;
    }
    // Text that is not UTF-8 (a typed text, a setting) is written as U+FFFD, never fails.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {
std::string failure(const std::string& path) {
    const int why = errno;
    return "cannot write the trace file " + quoteText(path) +
           (why ? std::string(": ") + std::strerror(why) : "");
}
}  // namespace

TraceWriter::TraceWriter(const std::string& path) : state_(std::make_shared<State>()) {
    state_->path = path;
    errno = 0;
    state_->out.open(path, std::ios::binary | std::ios::trunc);
    if (!state_->out) throw std::runtime_error(failure(path));
}

void TraceWriter::State::write(const std::string& line) {
    if (!problem.empty()) return;
    errno = 0;
    out << line << '\n';
    out.flush();
    if (!out) problem = failure(path);
}

void TraceWriter::attach(Trace& trace) {
    std::weak_ptr<State> weak = state_;
    trace.addListener([weak](const TraceEvent& e) {
        if (auto state = weak.lock()) state->write(traceLine(e));
    });
}

void TraceWriter::write(const TraceEvent& e) { state_->write(traceLine(e)); }

bool TraceWriter::close() {
    if (!state_->out.is_open()) return state_->problem.empty();
    errno = 0;
    state_->out.close();
    if (!state_->out && state_->problem.empty()) state_->problem = failure(state_->path);
    return state_->problem.empty();
}

}  // namespace mx
