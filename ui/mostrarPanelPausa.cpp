// Making the pause panel and showing it while the game is frozen.
#include "ui/mostrarPanelPausa.h"

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"
#include "ui/panelPausa.h"
#include "ui/pausa.h"

namespace mx {

// Makes the pause panel once, then at each frame's end matches its visibility to the time scale.
// Without a template the fault is reported once and panel_ stays empty, which turns onFrameEnd
// into a no-op.
void mostrarPanelPausa::onFirstFrame() {
    const SceneObject* t = plantilla.get();
    if (!t) {
        reportSetupFault(*this, "mostrarPanelPausa", "no template in plantilla");
        return;
    }
    SceneObject& copy = engine().copy(*t);
    panel_ = copy.handle();
    if (auto* p = copy.get<panelPausa>()) p->pausaNivel = pausaNivel;
}

void mostrarPanelPausa::onFrameEnd() {
    SceneObject* p = panel_.get();
    if (!p) return;
    const bool paused = engine().timeScale() == 0.0f;
    // Going on only at a change means Mostrar runs once per pause and does not reset a slider the
    // player is moving.
    if (paused == p->active()) return;
    p->setActive(paused);
    if (paused)
        if (auto* b = p->get<panelPausa>()) b->Mostrar();
}

void mostrarPanelPausa::describe(Describe<mostrarPanelPausa>& d) {
    d.field("plantilla", &mostrarPanelPausa::plantilla)
        .field("pausaNivel", &mostrarPanelPausa::pausaNivel);
}

}  // namespace mx
