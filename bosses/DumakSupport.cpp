// The friendly characters' health bar.
#include "bosses/DumakSupport.h"

#include "core/Engine.h"

namespace mx {

// A missing canvas or child gives an empty handle, which drawDumakBar skips, so callers need no
// check of their own.
Handle<Image> dumakBar(const Engine& engine) {
    SceneObject* canvas = engine.find("CanvasDumak");
    Transform* bar = canvas ? canvas->transform().find("barraSalud") : nullptr;
    return bar ? handleOf(bar->object().get<Image>()) : Handle<Image>();
}

void drawDumakBar(const Handle<Image>& bar, float salud) {
    // A health of 75 fills 0.75.
    if (Image* i = bar.get()) i->setFillAmount(salud / 100.0f);
}

}  // namespace mx
