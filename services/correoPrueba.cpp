// Sending the test e-mail through the network service.
#include "services/correoPrueba.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

void correoPrueba::Main() {
    std::vector<std::string> problems;
    const MailAccount account =
        readMailAccount(engine().settings(), engine().platform().persistentDataPath(), problems);
    if (!problems.empty()) {
        for (const std::string& p : problems)
            reportSetupFault(*this, "correoPrueba", "mail account: " + p);
        return;
    }
    const MailMessage message{account.from, account.to, kAsunto, kCuerpo};
    // The answer may come after this behaviour is gone: the handle then reads empty.
    engine().network().sendMail(
        account, message, [self = handle<correoPrueba>()](const NetResult& r) {
            correoPrueba* c = self.get();
            if (!c) return;
            if (r.ok)
                c->log("success");
            else
                reportSetupFault(*c, "correoPrueba", "the test mail was not sent: " + r.detail);
        });
}

void correoPrueba::describe(Describe<correoPrueba>& d) { d.op("Main", &correoPrueba::Main); }

}  // namespace mx
