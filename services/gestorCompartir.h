// Sharing the score through the share sheet, and rating the game on its store page.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// ShareSocialMedia() only raises `isSharing`; at the end of that frame's behaviours
/// (onFrameEnd) the flag is cleared and `CaptureScreenShoot` waits for the frame to be drawn,
/// captures the screen and shows the share sheet: the message in the system language (Spanish,
/// else English), the picture, and the maker's social page (the build's share link). The sheet
/// reports back to FinishSharing, which logs the result's name ("CLOSED"). Presses within one
/// frame make one capture. RateMyApp() opens the store page of "com.Velundra.Morbelix", on
/// Android only.
class gestorCompartir final : public Behaviour {
public:
    static constexpr const char* kMensajeEs = "¡Mira mi puntuación en el juego de coronavirus!";
    static constexpr const char* kMensajeEn = "See my score in the coronavirus game!!!";
    static constexpr const char* kTienda = "com.Velundra.Morbelix";
    /// The maker's social page, a build setting.
    static const char* enlace();

    bool isSharing = false;

    void ShareSocialMedia();
    void RateMyApp();
    /// The share sheet's completion: the result's name as a log line (Closed 0 "CLOSED").
    void FinishSharing(int result);
    void onFrameEnd() override;
    Sequence CaptureScreenShoot();

    static void describe(Describe<gestorCompartir>& d);
};

}  // namespace mx
