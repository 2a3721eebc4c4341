// The connectivity probe on the network service.
#include "services/checkInternetUpdate.h"

#include "core/Engine.h"

namespace mx {

void checkInternetUpdate::onFrame() { hassConection = CheckInternetAcces(); }

bool checkInternetUpdate::CheckInternetAcces() {
    if (!enCurso_) {
        enCurso_ = true;
        // The answer may come after this behaviour is gone: the handle then reads empty.
        engine().network().probe([self = handle<checkInternetUpdate>()](const NetResult& r) {
            if (checkInternetUpdate* c = self.get()) c->Respuesta(r.ok);
        });
    }
    return respuesta_;
}

void checkInternetUpdate::Respuesta(bool ok) {
    enCurso_ = false;
    // An answer that finds the behaviour switched off is dropped: it probes no more, and asks
    // anew once it runs again.
    if (!isLive()) return;
    respuesta_ = ok;
    if (!ok) engine().quit();
}

void checkInternetUpdate::describe(Describe<checkInternetUpdate>& d) {
    d.field("hassConection", &checkInternetUpdate::hassConection);
}

}  // namespace mx
