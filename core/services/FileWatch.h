// Which of the game's data files changed on disk: the designer's reload loop (`--watch`) asks
// once a frame. The desktop watches with the operating system's notifications.
#pragma once

#include <string>
#include <vector>

namespace mx {

class FileWatch {
public:
    virtual ~FileWatch() = default;
    /// Watches the files of one folder (not its subfolders). False, with the reason in `why`,
    /// when the folder cannot be watched.
    virtual bool watchFolder(const std::string& folder, std::string& why) = 0;
    /// The files written, created, moved in or removed since the last call, as full paths,
    /// each once; never waits.
    [[nodiscard]] virtual std::vector<std::string> takeChanges() = 0;
};

}  // namespace mx
