// The share sheet path and the store page.
#include "services/gestorCompartir.h"

#include "core/Engine.h"

#ifndef MX_SHARE_LINK
#error "MX_SHARE_LINK (the maker's social page) must be defined by the build"
#endif

namespace mx {

const char* gestorCompartir::enlace() { return MX_SHARE_LINK; }

void gestorCompartir::ShareSocialMedia() { isSharing = true; }

void gestorCompartir::onFrameEnd() {
    if (!isSharing) return;
    isSharing = false;
    startSequence("CaptureScreenShoot");
}

Sequence gestorCompartir::CaptureScreenShoot() {
    co_await endOfFrame();
    ShareSheet sheet;
    sheet.image = engine().screen().capture();
    sheet.text = engine().platform().language() == "Spanish" ? kMensajeEs : kMensajeEn;
    sheet.link = enlace();
    // The sheet may close after this behaviour is gone: the handle then reads empty.
    engine().sharing().share(sheet, [self = handle<gestorCompartir>()](ShareResult r) {
        if (gestorCompartir* g = self.get()) g->FinishSharing(static_cast<int>(r));
    });
    // `sheet` and its picture go here: the sheet has what it needs.
}

void gestorCompartir::FinishSharing(int result) {
    if (result == static_cast<int>(ShareResult::Closed)) log(shareResultName(ShareResult::Closed));
}

void gestorCompartir::RateMyApp() {
    if (engine().platform().runtime() == RuntimePlatform::android)
        engine().sharing().openStorePage(kTienda);
}

void gestorCompartir::describe(Describe<gestorCompartir>& d) {
    d.field("isSharing", &gestorCompartir::isSharing);
    d.op("ShareSocialMedia", &gestorCompartir::ShareSocialMedia)
        .op("RateMyApp", &gestorCompartir::RateMyApp)
        .op("FinishSharing", &gestorCompartir::FinishSharing);
    d.sequence("CaptureScreenShoot", &gestorCompartir::CaptureScreenShoot);
}

}  // namespace mx
