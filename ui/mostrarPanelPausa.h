// The pause panel of a level: one object on the HUD gives a level the whole panel.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class pausa;

/// Once before the first frame it copies `plantilla` (the template "PanelPausa", whose root
/// carries a `panelPausa`) and hands the copy `pausaNivel`, the level's pause. From then on the
/// panel shows exactly while the time scale is 0, whoever set it (the key, the pause button,
/// an input script), over the frozen game; when it comes up its sliders take the mixer's
/// values. The copy is made shown and hidden at the end of the same frame, so that the
/// panel's own first-frame work (the language of its texts) is done before it is first seen.
/// The panel is a root of the scene and goes with it.
class mostrarPanelPausa final : public Behaviour {
public:
    TemplateRef plantilla;
    Handle<pausa> pausaNivel;

    void onFirstFrame() override;
    void onFrameEnd() override;
    /// The panel made from the template; empty before the first frame.
    [[nodiscard]] SceneObject* panel() const { return panel_.get(); }

    static void describe(Describe<mostrarPanelPausa>& d);

private:
    Handle<SceneObject> panel_;
};

}  // namespace mx
