// The send intent path: capture, PNG file in the data folder, intent.
#include "services/ShareImageCanvas.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

namespace {
// Turns a button press into a picture offered to other apps. The press hides the button image and
// starts a timed sequence, which captures the screen, encodes it, writes the file and passes the
// file's path on in an intent. Each step needs the result of the one before, so a failure reports
// its cause and leaves the sequence at that point.
constexpr const char* kName = "ShareImageCanvas";
}  // namespace

void ShareImageCanvas::setButtonImage(bool on) {
    if (Image* i = buttonShare.get()) i->setEnabled(on);
}

void ShareImageCanvas::ButtonShare() {
    setButtonImage(false);
    if (!isProcessing) ShareScreenshot();
}

void ShareImageCanvas::ShareScreenshot() { startSequence("ShareScreenshot"); }

Sequence ShareImageCanvas::CompartirCaptura() {
    // Raised before the wait, so that a press during the 1.5 s finds it set and ButtonShare starts
    // no second capture.
    isProcessing = true;
    co_await waitSeconds(kEspera);
    log("hace la foto");
    const Picture picture = engine().screen().capture();
    const std::vector<std::uint8_t> png = engine().imageEncoder().encodePng(picture, false);
    if (png.empty()) {
        reportSetupFault(*this, kName, "the screen could not be encoded as PNG");
        co_return;
    }
    std::string error;
    const std::string path = writeDataFile(engine().platform().persistentDataPath(),
                                           pictureFileName(engine().platform().now()), png, error);
    // An empty path is how writeDataFile signals failure; the reason is then in `error`.
    if (path.empty()) {
        reportSetupFault(*this, kName, error);
        co_return;
    }
    SendIntent intent;
    intent.action = "android.intent.action.SEND";
    intent.stream = "file://" + path;
    intent.text = mensaje;
    intent.subject = "SUBJECT";
    intent.type = "image/jpeg";
    if (!engine().sharing().sendIntent(intent)) {
        reportSetupFault(*this, kName, "the send intent could not be started");
        co_return;
    }
    // Reached only once the intent has started; from here the next press can share again.
    isProcessing = false;
    setButtonImage(true);
}

void ShareImageCanvas::describe(Describe<ShareImageCanvas>& d) {
    d.field("isProcessing", &ShareImageCanvas::isProcessing)
        .field("buttonShare", &ShareImageCanvas::buttonShare)
        .field("mensaje", &ShareImageCanvas::mensaje);
    d.op("ButtonShare", &ShareImageCanvas::ButtonShare)
        .op("ShareScreenshot", &ShareImageCanvas::ShareScreenshot);
    // The sequence's name differs from its method's: startSequence("ShareScreenshot") finds
    // CompartirCaptura through this string.
    d.sequence("ShareScreenshot", &ShareImageCanvas::CompartirCaptura);
}

}  // namespace mx
