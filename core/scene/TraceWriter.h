// Writes the engine's trace as JSON Lines: one event a line, with frame and time.
#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace mx {

class Trace;
struct TraceEvent;

/// A line is {"frame": n, "time": seconds, "kind": name, ...the event's details}, e.g.
/// {"frame":3,"time":0.05,"kind":"log","text":"Hay internet"}.
[[nodiscard]] std::string traceLine(const TraceEvent& e);

/// Listens to a trace and writes every event to a file as it happens (flushed per line, so a
/// crash keeps what came before it). Keep the writer alive as long as the trace runs.
class TraceWriter {
public:
    /// Opens the file; throws std::runtime_error when it cannot.
    explicit TraceWriter(const std::string& path);
    /// Starts writing the events of `trace`.
    void attach(Trace& trace);
    void write(const TraceEvent& e);

private:
    std::shared_ptr<std::ofstream> out_;  // shared with the trace's listener
};

}  // namespace mx
