// The local test servers.
#include "tests/services/LocalServers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

// Runs the loopback servers the network tests talk to: an HTTP listener served by its own thread,
// and an SMTP script run as a child process. listenLoopback gives the HTTP server and closedPort a
// listening socket and its port. The HTTP destructor raises the stop flag, joins the thread, then
// closes the listener, in that order. The SMTP constructor blocks until the child prints its port
// on a pipe, or sets problem_ and returns; received() reads messages back from the folder both
// processes use.
extern char** environ;

namespace mx::test {

namespace {

/// A socket listening on 127.0.0.1 at a free port; -1 on failure.
int listenLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        // `port` is left as the caller set it, so a caller that starts from 0 still has 0.
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

/// Reads the request head (up to a blank line, a few kilobytes, a second at most).
void readRequest(int fd) {
    std::string head;
    char buffer[1024];
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // The whole head is searched each time, since the blank line may be split between two reads.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 8192 &&
           std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        head.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(int status) : status_(status) {
    listener_ = listenLoopback(port_);
    // Started last: listener_ is set before the thread exists, so serve() can read it without a
    // lock.
    if (listener_ >= 0) thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    // Only after the join, or serve() could still be polling a descriptor number that has been
    // given up.
    if (listener_ >= 0) close(listener_);
}

std::string LocalHttpServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LocalHttpServer::serve() {
    std::vector<int> held;  // the silent server's open connections
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms limit is what lets the loop notice stop_ when no client comes.
        if (poll(&p, 1, 50) <= 0) continue;
        const int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        // Counted before anything is sent, so a client that has its answer is already in the
        // count.
        ++connections_;
        if (status_ == 0) {
            // Kept open so the client waits until its own timeout; closing would end its wait at
            // once.
            held.push_back(fd);
            continue;
        }
        // Read before answering: closing a socket with unread input can reset the connection and
        // lose the answer.
        readRequest(fd);
        const std::string body = "hello";
        const std::string answer =
            "HTTP/1.1 " + std::to_string(status_) +
            " Test\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
        [[maybe_unused]] const ssize_t n = write(fd, answer.data(), answer.size());
        close(fd);
    }
    for (int fd : held) close(fd);
}

int closedPort() {
    int port = 0;
    const int fd = listenLoopback(port);
    if (fd >= 0) close(fd);
    return port;
}

// ---------------------------------------------------------------- SMTP

LocalSmtpServer::LocalSmtpServer(std::string folder, std::string user, std::string password,
                                 bool tls)
    : folder_(std::move(folder)) {
    // Debian's interpreter, where python3-aiosmtpd installs; any other python3 as a fallback.
    const std::string python =
        std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string script = std::string(MX_DATA_DIR) + "/tests/services/smtp_server.py";
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        problem_ = "no pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Its own log (the handshakes it refuses, on purpose) goes to a file beside its messages.
    const std::string log = folder_ + "/server.log";
    // Keeps the child's error text out of the pipe, which is searched for the port.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The password goes in through the environment, never on a command line others can read.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("SMTP_TEST_USER=" + user);
    env.push_back("SMTP_TEST_PASSWORD=" + password);
    std::vector<char*> envp;
    // Pointers are taken only once env is complete, as a growing vector would move its strings and
    // leave them dangling.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {python, script, folder_};
    if (!tls) args.push_back("plain");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a child that dies gives end of file below instead of
    // using up the 20 s.
    close(pipeFds[1]);
    out_ = pipeFds[0];
    if (rc != 0) {
        // The destructor signals only a pid above 0, so a failed start leaves it nothing to stop.
        pid_ = -1;
        problem_ = "cannot start " + python;
        return;
    }
    // "PORT n" once it listens; at most 20 s for the certificates and the start.
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
        const auto at = got.find("PORT ");
        // Sought from "PORT " onwards, so the newline of an earlier line is not taken; a number
        // cut off by a read waits for the rest.
        const auto end = got.find('\n', at == std::string::npos ? 0 : at);
        if (at != std::string::npos && end != std::string::npos) {
            // For "PORT 40123\n", at is 0 and end is 10, so 5 characters from position 5 give
            // 40123.
            port_ = std::stoi(got.substr(at + 5, end - at - 5));
            return;
        }
    }
    // pid_ stays set, so the destructor still stops a child that was merely slow.
    problem_ = "the SMTP test server did not start; it said: " + got;
}

LocalSmtpServer::~LocalSmtpServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Reaped within 5 s, or killed outright.
        for (int i = 0; i < 50 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(100000);
        // A child reaped in the loop makes this return -1, not 0, so SIGKILL never goes to a pid
        // that is no longer ours.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    if (out_ >= 0) close(out_);
}

std::vector<std::string> LocalSmtpServer::received() const {
    std::vector<std::string> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.path().filename().string().rfind("received-", 0) == 0)
            files.push_back(entry.path().string());
    // Directory order is unspecified; sorting the paths as text makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out.push_back(text.str());
    }
    return out;
}

}  // namespace mx::test
