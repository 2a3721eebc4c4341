// The test e-mail: one message over SMTP, with the account from the user's own settings.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Main() reads the mail account (readMailAccount: mail.conf in the game's data folder, then
/// stored settings; never code) and sends "Test Mail" / "This is for testing SMTP mail" from
/// the sender to the recipient address. The server must offer STARTTLS and present a
/// certificate that validates (the system's CAs, plus the account's extra CA file when it
/// names one). The send runs off the game thread; when the server has taken the message the
/// log says "success". An incomplete account or a failed send is reported on standard error
/// (never with the password) and logs nothing.
class correoPrueba final : public Behaviour {
public:
    static constexpr const char* kAsunto = "Test Mail";
    static constexpr const char* kCuerpo = "This is for testing SMTP mail";

    void Main();

    static void describe(Describe<correoPrueba>& d);
};

}  // namespace mx
