// The real network on libcurl: the HTTP probe and SMTP with STARTTLS, each on a thread of its
// own so that the game thread never waits.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/services/Network.h"

namespace mx {

/// Each request runs on its own thread; its answer reaches the game through Network's
/// hand-over. Timeouts bound every request, so none hangs; destroying the service aborts those
/// still running and waits for their threads. Nothing here writes the password anywhere:
/// libcurl's verbose output stays off and failures are described by libcurl's error text.
class CurlNetwork final : public Network {
public:
    struct Timeouts {
        long connectMs = 3000;  ///< to set up the connection
        long totalMs = 5000;    ///< for the whole probe
        long mailMs = 20000;    ///< for the whole mail exchange
    };

    CurlNetwork();
    explicit CurlNetwork(Timeouts timeouts);
    ~CurlNetwork() override;
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;

    /// Runs a probe now, on the calling thread (the workers' body; tests).
    [[nodiscard]] NetResult probeNow(const std::string& url) const;
    /// Sends a mail now, on the calling thread (the workers' body; tests).
    [[nodiscard]] NetResult mailNow(const MailAccount& account, const MailMessage& message) const;

protected:
    void startProbe(const std::string& url, Finish finish) override;
    void startMail(const MailAccount& account, const MailMessage& message, Finish finish) override;

private:
    void launch(std::function<NetResult()> work, Finish finish);
    void reapFinished();

    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    Timeouts timeouts_;
    std::shared_ptr<std::atomic<bool>> stopping_;  // read by the transfers' progress checks
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace mx
