// The probe and the test mail on libcurl, with bounded timeouts and abortable transfers.
#include "platform/curl/CurlNetwork.h"

#include <curl/curl.h>

#include <cstring>
#include <ctime>
#include <system_error>

#include "core/services/SmallFile.h"

namespace mx {

namespace {

// Owns one libcurl handle for one request and frees it on every return path. The handle may be
// null when libcurl cannot start, so callers test it before use. Copying is off because two owners
// would clean up the same handle, and because libcurl is given the address of `error`, which must
// stay put during the transfer.
struct Easy {
    CURL* handle = curl_easy_init();
    char error[CURL_ERROR_SIZE] = {};
    ~Easy() {
        if (handle) curl_easy_cleanup(handle);
    }
    Easy() = default;
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;
};

// Frees the list at scope end; a null list is fine. libcurl does not copy a recipient list, so
// this must outlive the transfer that uses it.
struct SList {
    curl_slist* list = nullptr;
    ~SList() { curl_slist_free_all(list); }
};

/// libcurl's progress hook: a non-zero answer aborts the transfer (the service is going).
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

struct ProbeBody {
    bool answered = false;  // the page began to arrive: the probe has its answer
};

/// The page is never read: the first bytes end the transfer.
std::size_t stopAtBody(char*, std::size_t, std::size_t, void* user) {
    static_cast<ProbeBody*>(user)->answered = true;
    // Taking 0 bytes of a non-empty chunk makes libcurl stop with CURLE_WRITE_ERROR, which
    // probeNow accepts once `answered` is set.
    return 0;
}

struct Upload {
    std::string data;
    std::size_t sent = 0;
};

// Hands out the message piece by piece, with `sent` as the read position. With 100 bytes of data
// and a 64-byte buffer the calls return 64, 36 and then 0, and 0 tells libcurl the upload is
// complete.
std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    const std::size_t n = std::min(size * count, up->data.size() - up->sent);
    std::memcpy(buffer, up->data.data() + up->sent, n);
    up->sent += n;
    return n;
}

// Joins libcurl's general text for the code with the detail from the handle's error buffer, which
// is left out when empty.
std::string failure(CURLcode code, const char* error) {
    std::string text = curl_easy_strerror(code);
    if (error && *error) text += std::string(": ") + error;
    return text;
}

void common(Easy& e, const std::atomic<bool>* stopping, long connectMs, long totalMs) {
    curl_easy_setopt(e.handle, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals, for threads
    curl_easy_setopt(e.handle, CURLOPT_ERRORBUFFER, e.error);
    curl_easy_setopt(e.handle, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(e.handle, CURLOPT_TIMEOUT_MS, totalMs);
    // Without this libcurl never calls the progress hook, and setting `stopping` could not cut a
    // transfer short.
    curl_easy_setopt(e.handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e.handle, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(e.handle, CURLOPT_XFERINFODATA, stopping);
    curl_easy_setopt(e.handle, CURLOPT_VERBOSE, 0L);  // its output would hold the login
}

// A line break in a header value would end that header and start another line of the message.
bool hasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// CA files: one extra certificate, and the system's bundle (a few hundred KB).
constexpr std::size_t kMaxCaBytes = 4 * 1024 * 1024;

/// RFC 5322 date of now, in UTC.
std::string mailDate() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    // gmtime_r fills a local struct, so workers running at once share no static buffer; its UTC
    // result is what makes the fixed +0000 below right.
    gmtime_r(&t, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

}  // namespace

CurlNetwork::CurlNetwork() : CurlNetwork(Timeouts{}) {}

CurlNetwork::CurlNetwork(Timeouts timeouts)
    : timeouts_(timeouts), stopping_(std::make_shared<std::atomic<bool>>(false)) {
    // The static makes the global set-up run once per process, however many objects are built, and
    // before this object can start a worker.
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)init;
}

CurlNetwork::~CurlNetwork() {
    // The flag goes up before the joins, so running transfers abort at their next progress call
    // instead of using up their timeouts. Workers use `this` and still call their Finish, so
    // whatever a Finish touches must live until this destructor returns.
    stopping_->store(true);
    std::lock_guard<std::mutex> lock(mutex_);
    for (Worker& w : workers_)
        if (w.thread.joinable()) w.thread.join();
}

void CurlNetwork::reapFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
        // `done` is set as a worker's last step, so this join hardly waits; workers still busy are
        // left in the list.
        if (it->done->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

// Runs `work` on a thread of its own and passes its result to `finish` there. Finished threads are
// joined here, at the next launch, or else in the destructor.
void CurlNetwork::launch(std::function<NetResult()> work, Finish finish) {
    reapFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard<std::mutex> lock(mutex_);
    try {
        workers_.push_back({std::thread([work, finish, done] {
                                finish(work());
                                // Set after `finish` returns, so reapFinished cannot block on a
                                // callback that is still running.
                                done->store(true);
                            }),
                            done});
    } catch (const std::system_error&) {
        // No worker exists in this case, so `finish` runs on the caller's thread before launch
        // returns.
        finish({false, "no thread for the request"});
    }
}

void CurlNetwork::startProbe(const std::string& url, Finish finish) {
    launch([this, url] { return probeNow(url); }, std::move(finish));
}

// The account and message are captured by value, as the caller's objects may be gone before the
// worker reads them.
void CurlNetwork::startMail(const MailAccount& account, const MailMessage& message, Finish finish) {
    launch([this, account, message] { return mailNow(account, message); }, std::move(finish));
}

NetResult CurlNetwork::probeNow(const std::string& url) const {
    Easy e;
    if (!e.handle) return {false, "libcurl could not start"};
    common(e, stopping_.get(), timeouts_.connectMs, timeouts_.totalMs);
    ProbeBody body;
    curl_easy_setopt(e.handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e.handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e.handle, CURLOPT_FOLLOWLOCATION, 0L);  // a redirect is an answer too
    curl_easy_setopt(e.handle, CURLOPT_WRITEFUNCTION, stopAtBody);
    curl_easy_setopt(e.handle, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(e.handle);
    long status = 0;
    curl_easy_getinfo(e.handle, CURLINFO_RESPONSE_CODE, &status);
    // A write error counts as success only when stopAtBody caused it. The status then decides: a
    // 302 passes, while a 404 with a page gets through here and fails the range check below.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && body.answered))
        return {false, failure(code, e.error)};
    if (status < 200 || status >= 400) return {false, "HTTP status " + std::to_string(status)};
    return {true, "HTTP status " + std::to_string(status)};
}

NetResult CurlNetwork::mailNow(const MailAccount& a, const MailMessage& m) const {
    if (a.host.empty() || a.port < 1 || a.port > 65535) return {false, "no SMTP server"};
    for (const std::string* s : {&a.host, &m.from, &m.to, &m.subject})
        if (hasLineBreak(*s)) return {false, "a line break in an address or the subject"};
    Easy e;
    if (!e.handle) return {false, "libcurl could not start"};
    common(e, stopping_.get(), timeouts_.connectMs, timeouts_.mailMs);

    // A colon in the host marks an IPv6 literal, which needs brackets in a URL to keep its colons
    // apart from the one before the port.
    const bool literal6 = a.host.find(':') != std::string::npos;
    const std::string url =
        "smtp://" + (literal6 ? "[" + a.host + "]" : a.host) + ":" + std::to_string(a.port);
    curl_easy_setopt(e.handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e.handle, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS is required before anything else, and the certificate must validate.
    curl_easy_setopt(e.handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(e.handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e.handle, CURLOPT_SSL_VERIFYHOST, 2L);

    // Declared outside the `if` because CURL_BLOB_NOCOPY makes libcurl read this memory during the
    // transfer; `bundle` must not change or go away before curl_easy_perform returns.
    std::string bundle;
    curl_blob blob{};
    if (!a.caFile.empty()) {
        // The extra CA is trusted besides the system's: one bundle of both.
        const SmallFile extra = readSmallFile(a.caFile, kMaxCaBytes);
        if (!extra.ok) return {false, "the CA file " + a.caFile + " " + extra.problem};
        if (extra.text.empty()) return {false, "the CA file " + a.caFile + " is empty"};
        char* system = nullptr;
        // Asks libcurl for its default CA path. If there is none or it cannot be read, `bundle`
        // stays empty and the extra file is the sole source of CAs.
        if (curl_easy_getinfo(e.handle, CURLINFO_CAINFO, &system) == CURLE_OK && system) {
            SmallFile read = readSmallFile(system, kMaxCaBytes);
            if (read.ok) bundle = std::move(read.text);
        }
        // Keeps the last line of the system bundle from running into the first line of the extra
        // certificate.
        if (!bundle.empty() && bundle.back() != '\n') bundle += '\n';
        bundle += extra.text;
        blob.data = bundle.data();
        blob.len = bundle.size();
        blob.flags = CURL_BLOB_NOCOPY;
        curl_easy_setopt(e.handle, CURLOPT_CAINFO_BLOB, &blob);
    }
    // With no user name, no login is set up. libcurl copies these strings, so they need to last
    // only for the call.
    if (!a.user.empty()) {
        curl_easy_setopt(e.handle, CURLOPT_USERNAME, a.user.c_str());
        curl_easy_setopt(e.handle, CURLOPT_PASSWORD, a.password.reveal().c_str());
    }
    const std::string from = "<" + m.from + ">";
    curl_easy_setopt(e.handle, CURLOPT_MAIL_FROM, from.c_str());
    SList rcpt;
    rcpt.list = curl_slist_append(nullptr, ("<" + m.to + ">").c_str());
    curl_easy_setopt(e.handle, CURLOPT_MAIL_RCPT, rcpt.list);

    // Headers end in CRLF and an empty line parts them from the body. The sender and recipient
    // appear here for the reader, while the MAIL_FROM and MAIL_RCPT options above steer delivery.
    Upload up;
    up.data = "Date: " + mailDate() + "\r\nFrom: <" + m.from + ">\r\nTo: <" + m.to +
              ">\r\nSubject: " + m.subject +
              "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + m.body +
              "\r\n";
    curl_easy_setopt(e.handle, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(e.handle, CURLOPT_READDATA, &up);
    // Makes libcurl send a message, pulling its text through readUpload.
    curl_easy_setopt(e.handle, CURLOPT_UPLOAD, 1L);

    const CURLcode code = curl_easy_perform(e.handle);
    if (code != CURLE_OK) return {false, failure(code, e.error)};
    return {true, ""};
}

}  // namespace mx
