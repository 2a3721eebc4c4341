// The files one run reads and writes, checked before anything is written: no output names an
// input of the run, the stored settings, the game's data or another output, whatever its
// spelling (the files are compared, not the names), and every output can be written in place.
#pragma once

#include <string>
#include <vector>

namespace mx {

class RunFiles {
public:
    /// A file the run reads or keeps; `what` names it in messages ("the input script").
    void input(const std::string& path, std::string what);
    /// Every file inside `folder`, at any depth, is an input (the game's scenes and assets).
    void inputFolder(const std::string& folder, std::string what);
    /// A file the run writes. `label` starts its messages ("--trace", "s.txt:4: dump"), `what`
    /// names it in the messages of others ("the trace"). Outputs of one non-empty `group` (the
    /// dumps of a script) may share a file: each writes it again, in turn.
    void output(const std::string& path, std::string label, std::string what,
                std::string group = {});

    /// The first output that names an input or another output, e.g. `--trace "s.txt" would
    /// write over the input script`; empty when there is none.
    [[nodiscard]] std::string clash() const;
    /// The first output that cannot be written, e.g. `--dump: cannot write "/dev/full": a
    /// device, not a regular file`; empty when there is none.
    [[nodiscard]] std::string unwritable() const;

private:
    struct Named {
        std::string path, label, what, group;
    };
    std::vector<Named> inputs_, folders_, outputs_;
};

/// Whether two paths name one file, existing or not: the same file on disk (through links,
/// "..", hard links), or the same place once resolved.
[[nodiscard]] bool sameFile(const std::string& a, const std::string& b);

}  // namespace mx
