// The network the game talks to: the connectivity probe (open a web address for reading) and
// the test e-mail (SMTP). Requests run in the background; their results come back on the game
// thread, at the start of a later frame, so that no frame ever waits on the network.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Trace.h"

namespace mx {

class Settings;

/// A text that must never be written out: no stream output, no JSON, no implicit conversion.
/// Only the code that hands it to the server reads it, through reveal().
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}
    [[nodiscard]] bool empty() const { return value_.empty(); }
    [[nodiscard]] const std::string& reveal() const { return value_; }

private:
    std::string value_;
};

/// The mail account of the test e-mail. Never in code: read by readMailAccount().
struct MailAccount {
    std::string host;
    int port = 587;
    std::string user;
    Secret password;
    std::string from;    ///< sender address
    std::string to;      ///< recipient address
    std::string caFile;  ///< an extra trusted CA file (PEM); empty: the system's CAs only
};

/// Name of the mail account file in the user's data folder.
inline constexpr const char* kMailAccountFile = "mail.conf";

/// Reads the mail account: `folder`/mail.conf first (lines "key = value", '#' comments; keys
/// host, port, user, password, from, to, cafile), then, for the values the file lacks, the
/// stored settings "smtpHost", "smtpPort", "smtpUser", "smtpFrom", "smtpTo", "smtpCaFile".
/// The password is read from the file only: stored settings appear in state dumps.
/// `problems` receives what is wrong or missing (never a value); empty when the account is
/// complete (a password is needed only when a user is named).
[[nodiscard]] MailAccount readMailAccount(const Settings& settings, const std::string& folder,
                                          std::vector<std::string>& problems);

/// A mail host as it may be shown (trace, log): without a user-info part, so
/// "smtp://user:password@host" shows as "smtp://host" and "user@host" as "host".
[[nodiscard]] std::string hostWithoutUserInfo(const std::string& host);

struct MailMessage {
    std::string from, to, subject, body;
};

/// How a request ended. `detail` says why it failed (never a secret).
struct NetResult {
    bool ok = false;
    std::string detail;
};

/// Every probe is traced as "probeRequested" ({"url"}) and its answer as "probeAnswered"
/// ({"ok", "detail", "url"}); every mail as "mailRequested" ({"from", "host", "port",
/// "subject", "to"}) and "mailAnswered" ({"detail", "ok"}). Implementations supply the
/// protected hooks, which may run the work on other threads; results are handed to the
/// callbacks only inside deliver(), which the engine calls on the game thread every frame.
class Network {
public:
    using Done = std::function<void(const NetResult&)>;
    Network();
    virtual ~Network();

    /// The probe address (a build setting, overridable by an option).
    std::string probeUrl;

    /// Opens probeUrl for reading in the background; `done` gets whether it answered.
    void probe(Done done);
    /// Sends `message` through `account`'s server in the background (STARTTLS required, the
    /// server's certificate checked); `done` gets whether the server accepted it.
    void sendMail(const MailAccount& account, const MailMessage& message, Done done);
    /// Runs the callbacks of the requests that have ended since the last call (game thread).
    void deliver();
    /// Requests started and not yet delivered.
    [[nodiscard]] int pending() const { return pending_; }

    /// Where requests and answers are traced (the engine's trace); null: not traced.
    void traceTo(Trace* trace) { trace_ = trace; }

protected:
    /// Reports the end of a request; may be called from any thread, exactly once.
    using Finish = std::function<void(NetResult)>;
    /// Start the work and return at once.
    virtual void startProbe(const std::string& url, Finish finish) = 0;
    virtual void startMail(const MailAccount& account, const MailMessage& message,
                           Finish finish) = 0;

private:
    struct Inbox;
    Finish finisher(std::string kind, std::string url, Done done);

    Trace* trace_ = nullptr;  // non-owning: the engine owns both the trace and this service
    int pending_ = 0;
    std::shared_ptr<Inbox> inbox_;  // shared with the finishers, which may outlive a request
};

/// The network of tests and headless runs: nothing leaves the machine. A probe answers at the
/// next deliver() with `online()`; a mail is kept in `sent` and answers `acceptMail`.
class ScriptedNetwork final : public Network {
public:
    explicit ScriptedNetwork(std::function<bool()> online) : online_(std::move(online)) {}
    bool acceptMail = true;
    std::vector<MailMessage> sent;

protected:
    void startProbe(const std::string& url, Finish finish) override;
    void startMail(const MailAccount& account, const MailMessage& message, Finish finish) override;

private:
    std::function<bool()> online_;
};

}  // namespace mx
