// Files the player names for the game to write (a state dump, the trace, a screenshot, a
// recorded session): written into the file itself, never by putting a new file in its place,
// and only when it is a regular file or absent. The game's own files in its data folder (shared
// pictures, the stored settings) are written by replacing them whole instead (writeDataFile).
#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace mx {

/// Why `path` cannot be written as an output, or "" when it can: a regular file (or a link to
/// one), or a name that is absent in an existing folder. Otherwise, for example, "a device, not
/// a regular file", "a FIFO, not a regular file", "a folder, not a regular file", "its folder
/// "a/b" does not exist".
[[nodiscard]] std::string outputTargetProblem(const std::string& path);

/// One output file, written from its start through a buffered stream. A write that fails
/// (a full disk, a file-size limit, an input/output error) is never lost silently: problem()
/// tells, the stream goes bad and nothing more is written.
class OutputFile {
public:
    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Opens `path`: a missing file is created, a regular file is emptied in place (its links,
    /// owner and permissions stay; one that may not be written is refused). Anything else
    /// (see outputTargetProblem) is refused without being opened for writing, and a FIFO
    /// never blocks. False, with problem() set, when it cannot be opened.
    bool open(const std::string& path);
    [[nodiscard]] bool isOpen() const;
    /// The file's stream: writes are buffered, flush() or close() sends them on.
    std::ostream& stream() { return stream_; }
    /// Sends what the buffer holds to the file; false once any write failed.
    bool flush();
    /// Flushes and closes; false once any write (or the close itself) failed.
    bool close();
    /// The first failure ("cannot write "t.jsonl": No space left on device"), empty while all
    /// is well.
    [[nodiscard]] const std::string& problem() const { return problem_; }
    /// The reason alone ("No space left on device"), empty while all is well.
    [[nodiscard]] const std::string& reason() const { return reason_; }
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    class Buffer;
    void fail(const std::string& reason);

    std::unique_ptr<Buffer> buffer_;
    std::ostream stream_;
    std::string path_, problem_, reason_;
};

/// Writes `bytes` whole to the output `path` as OutputFile does; "" or the problem
/// ("cannot write "x.png": File too large").
[[nodiscard]] std::string writeOutputFile(const std::string& path, const std::string& bytes);

}  // namespace mx
