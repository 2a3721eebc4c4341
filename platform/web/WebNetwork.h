// The network of a browser: the connectivity probe through fetch(); mail, which needs SMTP,
// a protocol no browser speaks, is reported as unavailable.
#pragma once

#include "core/services/Network.h"

namespace mx {

class WebNetwork final : public Network {
public:
    /// The reason a mail request fails with in a browser.
    static constexpr const char* kNoMail =
        "mail cannot be sent from a web browser (it allows no SMTP connection)";

protected:
    /// A no-cors fetch() of the address: any answer counts, a network error does not.
    void startProbe(const std::string& url, Finish finish) override;
    void startMail(const MailAccount& account, const MailMessage& message, Finish finish) override;
};

}  // namespace mx
