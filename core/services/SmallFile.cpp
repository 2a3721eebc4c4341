// Bounded, non-blocking reads of small files.
#include "core/services/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace mx {

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

SmallFile readSmallFile(const std::string& path, std::size_t limit, std::size_t head) {
    SmallFile f;
    // A device is not even opened (opening some has effects); the descriptor is checked again
    // below, in case the name was swapped in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        f.problem = "is not a regular file";
        return f;
    }
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one for ever.
    const Descriptor d{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (d.fd < 0) {
        f.missing = errno == ENOENT;
        f.problem = f.missing ? "does not exist"
                              : std::string("cannot be read (") + std::strerror(errno) + ")";
        return f;
    }
    if (::fstat(d.fd, &st) != 0) {
        f.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return f;
    }
    if (!S_ISREG(st.st_mode)) {
        f.problem = "is not a regular file";
        return f;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        f.problem = "is larger than " + std::to_string(limit) + " bytes";
        return f;
    }
    // The file may grow while it is read: never more than the limit is taken.
    const std::size_t want = std::min(head, limit);
    f.text.resize(std::min(want, static_cast<std::size_t>(st.st_size)));
    std::size_t got = 0;
    while (got < want) {
        if (got == f.text.size()) f.text.resize(std::min(want, f.text.size() * 2 + 4096));
        const ssize_t n = ::read(d.fd, f.text.data() + got, f.text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            f.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
            f.text.clear();
            return f;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got == want && head == static_cast<std::size_t>(-1)) {
        // Full to the limit: one byte more means it grew past it.
        char extra = 0;
        if (::read(d.fd, &extra, 1) > 0) {
            f.problem = "is larger than " + std::to_string(limit) + " bytes";
            f.text.clear();
            return f;
        }
    }
    f.text.resize(got);
    f.ok = true;
    return f;
}

}  // namespace mx
