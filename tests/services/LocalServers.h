// Servers the network tests start on 127.0.0.1 and stop themselves: a small HTTP server (or
// one that never answers), a port that is closed, and an SMTP server with STARTTLS on a
// self-signed certificate (Debian's python3-aiosmtpd, run by smtp_server.py beside this file).
#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace mx::test {

/// An HTTP server on 127.0.0.1 at a free port: either answers every request with `status`,
/// or (silent) accepts connections and never says anything.
class LocalHttpServer {
public:
    /// status > 0: answers with it; 0: silent.
    explicit LocalHttpServer(int status);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string url() const;
    /// Connections accepted so far.
    [[nodiscard]] int connections() const { return connections_.load(); }

private:
    void serve();
    int status_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

/// A port of 127.0.0.1 that nothing listens on (bound once to find it free, then closed).
[[nodiscard]] int closedPort();

/// An SMTP server on 127.0.0.1 that requires STARTTLS, with a certificate for 127.0.0.1 signed
/// by a CA made for the run, and requires a login (user and password). Every message it
/// accepts is written to `folder`/received-N.eml. Stopped (and its process reaped) by the
/// destructor; the script also ends by itself after two minutes.
class LocalSmtpServer {
public:
    /// `tls` false: a server that offers no STARTTLS at all.
    LocalSmtpServer(std::string folder, std::string user, std::string password, bool tls = true);
    ~LocalSmtpServer();
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

    /// False when the server did not come up; `problem()` says why.
    [[nodiscard]] bool running() const { return port_ > 0; }
    [[nodiscard]] const std::string& problem() const { return problem_; }
    [[nodiscard]] int port() const { return port_; }
    /// The CA that signed the server's certificate (PEM).
    [[nodiscard]] std::string caFile() const { return folder_ + "/ca.pem"; }
    /// The messages received so far, as the server got them.
    [[nodiscard]] std::vector<std::string> received() const;

private:
    std::string folder_;
    pid_t pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    std::string problem_;
};

}  // namespace mx::test
