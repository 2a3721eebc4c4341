// JSON Lines trace output.
#include "core/scene/TraceWriter.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Trace.h"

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
    return j.dump();
}

TraceWriter::TraceWriter(const std::string& path) : out_(std::make_shared<std::ofstream>(path)) {
    if (!*out_) throw std::runtime_error("cannot write the trace file \"" + path + "\"");
}

void TraceWriter::attach(Trace& trace) {
    std::weak_ptr<std::ofstream> weak = out_;
    trace.addListener([weak](const TraceEvent& e) {
        if (auto out = weak.lock()) *out << traceLine(e) << std::endl;
    });
}

void TraceWriter::write(const TraceEvent& e) { *out_ << traceLine(e) << std::endl; }

}  // namespace mx
