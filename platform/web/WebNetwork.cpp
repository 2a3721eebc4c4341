// fetch() answers come back through an exported function, matched to their request by number.
#include "platform/web/WebNetwork.h"

#include <emscripten.h>

#include <functional>
#include <map>
#include <utility>

namespace {

// Requests whose answer has not come yet. Finishers may outlive the network (see Network).
std::map<int, std::function<void(mx::NetResult)>>& waiting() {
    static std::map<int, std::function<void(mx::NetResult)>> requests;
    return requests;
}

// clang-format off
EM_JS(void, mx_web_fetch, (int id, const char* url), {
    fetch(UTF8ToString(url), {mode: "no-cors", cache: "no-store", redirect: "follow"})
        .then(function() { _mx_web_fetch_done(id, 1); },
              function() { _mx_web_fetch_done(id, 0); });
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void mx_web_fetch_done(int id, int ok) {
    auto it = waiting().find(id);
    if (it == waiting().end()) return;
    std::function<void(mx::NetResult)> finish = std::move(it->second);
    waiting().erase(it);
    finish(ok ? mx::NetResult{true, "answered"} : mx::NetResult{false, "no answer"});
}

namespace mx {

void WebNetwork::startProbe(const std::string& url, Finish finish) {
    static int next = 0;
    const int id = ++next;
    waiting()[id] = std::move(finish);
    mx_web_fetch(id, url.c_str());
}

void WebNetwork::startMail(const MailAccount&, const MailMessage&, Finish finish) {
    finish(NetResult{false, kNoMail});
}

}  // namespace mx
