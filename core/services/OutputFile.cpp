// Output files written in place: target checks, a buffered stream over a file descriptor, and
// failures kept with their reason.
#include "core/services/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <streambuf>

#include "core/object/Registry.h"

namespace mx {

namespace {

// Checks an output path, then writes to it through a stream whose buffer sends whole blocks to a
// descriptor. OutputFile::open() judges the name first, opens it, judges the opened descriptor
// again and only then empties the file. Write failures travel from the buffer to fail(), which
// keeps the first reason and marks the stream bad, so flush(), close() and problem() agree.
std::string kindProblem(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISCHR(mode)  ? "a device"
                       : S_ISBLK(mode)  ? "a device"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return std::string(kind) + ", not a regular file";
}

}  // namespace

std::string outputTargetProblem(const std::string& path) {
    struct stat st {};
    // Permissions are not tested here; a file that may not be written is found out by open().
    if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? "" : kindProblem(st.st_mode);
    const int why = errno;
    if (why != ENOENT) return std::strerror(why);
    // stat() follows links and lstat() does not, so a name only lstat() finds is a dangling link.
    if (::lstat(path.c_str(), &st) == 0) return "a link to a file that does not exist";
    // An absent file is created, but never its folder: a mistyped folder is an error.
    const std::filesystem::path p(path);
    // "a/b/t.jsonl" checks "a/b"; a bare "t.jsonl" has no parent and checks ".".
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return "its folder " + quoteText(folder) + " does not exist";
    return "";
}

/// The stream's buffer: whole writes to the descriptor, retried when interrupted; the first
/// failure stops it.
class OutputFile::Buffer final : public std::streambuf {
public:
    explicit Buffer(OutputFile& owner) : owner_(owner) { setp(data_, data_ + sizeof data_); }
    int fd = -1;

    bool send() {
        const char* p = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        // The buffer is emptied before writing, so overflow() has room afterwards; p and left
        // still mark the pending bytes.
        setp(data_, data_ + sizeof data_);
        if (failed_) return false;
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            // A result of 0 sets no errno and would repeat endlessly, so it ends the loop with its
            // own reason.
            if (n <= 0) {
                owner_.fail(n < 0 ? std::strerror(errno) : "nothing could be written");
                failed_ = true;
                return false;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        return true;
    }

protected:
    int_type overflow(int_type c) override {
        if (!send()) return traits_type::eof();
        // With all 8192 bytes used, send() empties the buffer and c becomes its first byte; eof
        // only asks for the sending.
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return send() ? 0 : -1; }

private:
    OutputFile& owner_;
    char data_[8192];
    bool failed_ = false;
};

// buffer_ is declared before stream_, so it exists when the stream takes its pointer and outlives
// it.
OutputFile::OutputFile() : buffer_(std::make_unique<Buffer>(*this)), stream_(buffer_.get()) {}

OutputFile::~OutputFile() { close(); }

void OutputFile::fail(const std::string& reason) {
    // An empty reason_ doubles as the "all is well" flag, so callers must pass a non-empty reason.
    if (!reason_.empty()) return;
    reason_ = reason;
    problem_ = "cannot write " + quoteText(path_) + ": " + reason;
    stream_.setstate(std::ios::badbit);
}

bool OutputFile::open(const std::string& path) {
    close();
    path_ = path;
    problem_.clear();
    reason_.clear();
    stream_.clear();
    // A fresh buffer drops the sticky failed_ flag; the stream must be pointed at it before its
    // next use.
    buffer_ = std::make_unique<Buffer>(*this);
    stream_.rdbuf(buffer_.get());
    if (std::string why = outputTargetProblem(path); !why.empty()) {
        fail(why);
        return false;
    }
    // Not blocking: a FIFO put in the file's place since the check opens at once or fails.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        fail(std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fail(kindProblem(st.st_mode));
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Emptying comes last, so a file refused by an earlier step keeps its contents.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
        fail(std::strerror(errno));
        ::close(fd);
        return false;
    }
    buffer_->fd = fd;
    return true;
}

bool OutputFile::isOpen() const { return buffer_->fd >= 0; }

bool OutputFile::flush() {
    if (isOpen()) buffer_->send();
    return reason_.empty();
}

bool OutputFile::close() {
    if (!isOpen()) return reason_.empty();
    buffer_->send();
    // If send() already failed, fail() ignores this later error.
    if (::close(buffer_->fd) != 0) fail(std::strerror(errno));
    buffer_->fd = -1;
    return reason_.empty();
}

std::string writeOutputFile(const std::string& path, const std::string& bytes) {
    OutputFile out;
    if (out.open(path)) {
        // Bytes may still sit in the buffer here, so the problem is read only after close().
        out.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
    }
    return out.problem();
}

}  // namespace mx
