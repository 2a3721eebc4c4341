// Sharing the score as a PNG file handed to other apps with an Android send intent.
#pragma once

#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

/// ButtonShare() disables the `buttonShare` image (so that it is not in the picture) and, when
/// no share is under way, starts `ShareScreenshot`: 1.5 s later "hace la foto", the screen is
/// captured, encoded as PNG without alpha and written to the game's data folder as
/// "yyyy-MM-dd-HHmmss.png" (local time, replacing a file of that name), then a send intent
/// offers "file://" + that path with `mensaje` as its text, "SUBJECT" as its subject and
/// type "image/jpeg"; then the image is enabled again. A failed encoding, write or intent ends
/// the sequence there (reported on standard error): `isProcessing` stays set and the image
/// disabled until the scene loads again, as it does when the object goes inactive meanwhile.
class ShareImageCanvas final : public Behaviour {
public:
    static constexpr float kEspera = 1.5f;

    bool isProcessing = false;
    Handle<Image> buttonShare;
    std::string mensaje;

    void ButtonShare();
    /// Starts the sequence of the same name.
    void ShareScreenshot();
    Sequence CompartirCaptura();

    static void describe(Describe<ShareImageCanvas>& d);

private:
    void setButtonImage(bool on);
};

}  // namespace mx
