// Writes the engine's trace as JSON Lines: one event a line, with frame and time.
#pragma once

#include <memory>
#include <string>

#include "core/services/OutputFile.h"

namespace mx {

class Trace;
struct TraceEvent;

/// A line is {"frame": n, "time": seconds, "kind": name, ...the event's details}, e.g.
/// {"frame":3,"time":0.05,"kind":"log","text":"Hay internet"}.
[[nodiscard]] std::string traceLine(const TraceEvent& e);

/// Listens to a trace and writes every event to a file as it happens (flushed per line, so a
/// crash keeps what came before it). Keep the writer alive as long as the trace runs. A line
/// that cannot be written (a full disk) is not lost silently: problem() tells, and nothing
/// more is written.
class TraceWriter {
public:
    /// Opens the file as an output (written in place, see OutputFile); throws
    /// std::runtime_error when it cannot.
    explicit TraceWriter(const std::string& path);
    /// Starts writing the events of `trace`.
    void attach(Trace& trace);
    void write(const TraceEvent& e);
    /// Flushes and closes the file; false when that failed (see problem()).
    bool close();
    /// The first write that failed ("cannot write the trace file \"t.jsonl\": No space left
    /// on device"), empty while all is well.
    [[nodiscard]] const std::string& problem() const { return state_->problem; }

private:
    struct State {
        OutputFile out;
        std::string path, problem;
        void write(const std::string& line);
    };
    std::shared_ptr<State> state_;  // shared with the trace's listener
};

}  // namespace mx
