// Reading a small file that the user may have replaced by anything: a FIFO, a device, a link to
// /dev/zero or a huge file. It is read only when it is a regular file of a bounded size, and
// opening it never blocks.
#pragma once

#include <cstddef>
#include <string>

namespace mx {

/// Largest configuration file the game reads (mail.conf, a CA file).
inline constexpr std::size_t kMaxConfigBytes = 64 * 1024;

struct SmallFile {
    bool ok = false;       ///< read: `text` holds it
    bool missing = false;  ///< there is no such file (`problem` says so too)
    std::string text;
    std::string problem;  ///< why it was not read, e.g. "is not a regular file"
};

/// Reads `path` when it is a regular file of at most `limit` bytes; with `head` given, only its
/// first `head` bytes (the size limit still applies to the whole file).
[[nodiscard]] SmallFile readSmallFile(const std::string& path, std::size_t limit,
                                      std::size_t head = static_cast<std::size_t>(-1));

}  // namespace mx
