// The traced front of the network service, its hand-over to the game thread, the scripted
// stand-in and the mail account file.
#include "core/services/Network.h"

#include <cctype>
#include <mutex>
#include <sstream>

#include "core/services/Settings.h"
#include "core/services/SmallFile.h"

namespace mx {

struct Network::Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> ready;
};

Network::Network() : inbox_(std::make_shared<Inbox>()) {}
Network::~Network() = default;

Network::Finish Network::finisher(std::string kind, std::string url, Done done) {
    std::weak_ptr<Inbox> inbox = inbox_;
    return [this, inbox, kind = std::move(kind), url = std::move(url),
            done = std::move(done)](NetResult result) mutable {
        auto box = inbox.lock();
        if (!box) return;  // the service is gone: nobody is waiting
        // Runs later on the game thread, inside deliver(), where `this` is still alive.
        auto call = [this, kind, url, done = std::move(done), result = std::move(result)] {
            --pending_;
            if (trace_) {
                nlohmann::json data = {{"ok", result.ok}, {"detail", result.detail}};
                if (!url.empty()) data["url"] = url;
                trace_->emit(kind, std::move(data));
            }
            if (done) done(result);
        };
        std::lock_guard<std::mutex> lock(box->mutex);
        box->ready.push_back(std::move(call));
    };
}

void Network::probe(Done done) {
    ++pending_;
    if (trace_) trace_->emit("probeRequested", {{"url", probeUrl}});
    startProbe(probeUrl, finisher("probeAnswered", probeUrl, std::move(done)));
}

std::string hostWithoutUserInfo(const std::string& host) {
    // Everything up to the last '@' may be a user and password ("smtp://user:pw@host"), and a
    // password may hold '/', ':' or '@' itself: only the scheme stays of it.
    const std::size_t at = host.rfind('@');
    if (at == std::string::npos) return host;
    const std::size_t scheme = host.find("://");
    const std::string prefix =
        scheme != std::string::npos && scheme < at ? host.substr(0, scheme + 3) : std::string();
    return prefix + host.substr(at + 1);
}

void Network::sendMail(const MailAccount& account, const MailMessage& message, Done done) {
    ++pending_;
    if (trace_)
        trace_->emit("mailRequested", {{"from", message.from},
                                       {"host", hostWithoutUserInfo(account.host)},
                                       {"port", account.port},
                                       {"subject", message.subject},
                                       {"to", message.to}});
    startMail(account, message, finisher("mailAnswered", {}, std::move(done)));
}

void Network::deliver() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(inbox_->mutex);
        ready.swap(inbox_->ready);
    }
    for (auto& call : ready) call();
}

void ScriptedNetwork::startProbe(const std::string&, Finish finish) {
    const bool up = online_ && online_();
    finish({up, up ? "" : "no network"});
}

void ScriptedNetwork::startMail(const MailAccount&, const MailMessage& message, Finish finish) {
    if (acceptMail) sent.push_back(message);
    finish({acceptMail, acceptMail ? "" : "refused by the scripted server"});
}

// ---------------------------------------------------------------- the mail account

namespace {

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool parsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return false;
    port = value;
    return true;
}

}  // namespace

MailAccount readMailAccount(const Settings& settings, const std::string& folder,
                            std::vector<std::string>& problems) {
    MailAccount a;
    bool hasHost = false, hasPort = false, hasUser = false, hasFrom = false, hasTo = false,
         hasCa = false;
    const std::string file = folder + "/" + kMailAccountFile;
    const SmallFile conf = readSmallFile(file, kMaxConfigBytes);
    if (!conf.ok && !conf.missing) problems.push_back(file + " " + conf.problem);
    std::istringstream in(conf.text);
    std::string line;
    int number = 0;
    while (in && std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        const std::size_t eq = t.find('=');
        const std::string where = file + ":" + std::to_string(number);
        if (eq == std::string::npos) {
            problems.push_back(where + ": expected \"key = value\"");
            continue;
        }
        const std::string key = trim(t.substr(0, eq));
        const std::string value = trim(t.substr(eq + 1));
        if (key == "host") {
            a.host = value;
            hasHost = true;
        } else if (key == "port") {
            if (!parsePort(value, a.port)) problems.push_back(where + ": port must be 1 to 65535");
            hasPort = true;
        } else if (key == "user") {
            a.user = value;
            hasUser = true;
        } else if (key == "password") {
            a.password = Secret(value);
        } else if (key == "from") {
            a.from = value;
            hasFrom = true;
        } else if (key == "to") {
            a.to = value;
            hasTo = true;
        } else if (key == "cafile") {
            a.caFile = value;
            hasCa = true;
        } else {
            problems.push_back(where + ": unknown key \"" + key + "\"");
        }
    }
    if (!hasHost) a.host = settings.getString("smtpHost");
    if (!hasPort && settings.hasKey("smtpPort")) {
        const int p = settings.getInt("smtpPort");
        if (p >= 1 && p <= 65535)
            a.port = p;
        else
            problems.push_back("stored setting smtpPort must be 1 to 65535");
    }
    if (!hasUser) a.user = settings.getString("smtpUser");
    if (!hasFrom) a.from = settings.getString("smtpFrom");
    if (!hasTo) a.to = settings.getString("smtpTo");
    if (!hasCa) a.caFile = settings.getString("smtpCaFile");

    if (a.host.empty()) problems.push_back("no SMTP host (host in " + file + " or smtpHost)");
    if (a.from.empty()) problems.push_back("no sender address (from or smtpFrom)");
    if (a.to.empty()) problems.push_back("no recipient address (to or smtpTo)");
    if (!a.user.empty() && a.password.empty())
        problems.push_back("no password for the SMTP user (password in " + file + ")");
    return a;
}

}  // namespace mx
