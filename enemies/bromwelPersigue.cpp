// The straight-line chaser.
#include "enemies/bromwelPersigue.h"

#include "core/Engine.h"

namespace mx {

// Looks the player up once and then steps towards its current position each frame; while the
// handle is empty the object stays put. At speed 3, a 0.02 s frame moves it at most 0.06.
void bromwelPersigue::onFirstFrame() {
    SceneObject* p = engine().findTagged("Player");
    target = p ? p->transform().handle<Transform>() : Handle<Transform>();
}

void bromwelPersigue::onFrame() {
    if (const Transform* t = target.get())
        transform().setPosition(
            moveTowardsPlanar(transform().position(), t->position(), speed * frameDelta()));
}

void bromwelPersigue::describe(Describe<bromwelPersigue>& d) {
    d.field("speed", &bromwelPersigue::speed).field("target", &bromwelPersigue::target);
}

}  // namespace mx
