// The file watch on Linux's inotify.
#include "platform/desktop/InotifyFileWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

namespace mx {

namespace {

// Editors' own files beside the one being edited: backups, swap and lock files.
bool editorsOwn(const std::string& name) {
    if (name.empty() || name[0] == '.' || name[0] == '#') return true;
    const auto ends = [&](const char* tail) {
        const std::size_t n = std::strlen(tail);
        // The length test comes first because size() - n would wrap round for a name shorter than
        // the tail.
        return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
    };
    return ends("~") || ends(".swp") || ends(".swx") || ends(".tmp");
}

}  // namespace

// Non-blocking, so that the read loop in takeChanges() ends when the queue is empty;
// close-on-exec, so that started programs do not inherit the descriptor.
InotifyFileWatch::InotifyFileWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

InotifyFileWatch::~InotifyFileWatch() {
    if (fd_ >= 0) close(fd_);
}

bool InotifyFileWatch::watchFolder(const std::string& folder, std::string& why) {
    if (fd_ < 0) {
        why = std::string("no file notifications (") + std::strerror(errno) + ")";
        return false;
    }
    // Saves arrive as a write and close, or as a new file moved over the old one.
    const int wd = inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
    if (wd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // inotify returns the same descriptor for a folder already watched, so watching it again
    // replaces the entry.
    folders_[wd] = folder;
    return true;
}

std::vector<std::string> InotifyFileWatch::takeChanges() {
    std::vector<std::string> out;
    if (fd_ < 0) return out;
    std::set<std::string> seen;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;  // EAGAIN: nothing more for now
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            inotify_event event;
            // Copied out, so that reading the header does not depend on its alignment in the
            // buffer.
            std::memcpy(&event, buffer + at, sizeof event);
            const char* namePtr = buffer + at + sizeof(inotify_event);
            // Advances before any of the skips below, so that each one moves on to the next event.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            // Events about the watched folder itself carry no name.
            if (event.len == 0 || at > n) continue;
            // The kernel pads names with null bytes, which len includes.
            const std::string name(namePtr, strnlen(namePtr, event.len));
            auto folder = folders_.find(event.wd);
            if (folder == folders_.end() || editorsOwn(name)) continue;
            const std::string path = (std::filesystem::path(folder->second) / name).string();
            // A file saved twice between calls is reported once, at its first place in the order.
            if (seen.insert(path).second) out.push_back(path);
        }
    }
    return out;
}

}  // namespace mx
