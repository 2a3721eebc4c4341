// The HUD's need-another-beer text that blinks until a beer is taken.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On the text label "CanvasHud/textoBeer/texto". Hidden (label disabled) before the first
/// frame; ActivarTexto shows it and starts Parpadeo, one cycle a second: the text shows for
/// 0.5 s, is empty for 0.5 s, is set to "NECESITAS OTRA CERVEZA" (system language Spanish) or
/// "YOU NEED ANOTHER BEER", and the cycle starts anew. DesactivarTexto hides the label and
/// stops the blinking.
class coroutinaTexto final : public Behaviour {
public:
    void onFirstFrame() override;
    void ActivarTexto();
    void DesactivarTexto();

    static void describe(Describe<coroutinaTexto>& d);

private:
    Sequence Parpadeo();
    void mostrar(bool on);
};

}  // namespace mx
