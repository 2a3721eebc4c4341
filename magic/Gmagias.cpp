// The sixteen magic pictures' timetable.
#include "magic/Gmagias.h"

#include <string>

namespace mx {

Handle<SceneObject>& Gmagias::picture(int n) {
    Handle<SceneObject>* all[kCount] = {&gmagias1,  &gmagias2,  &gmagias3,  &gmagias4,
                                        &gmagias5,  &gmagias6,  &gmagias7,  &gmagias8,
                                        &gmagias9,  &gmagias10, &gmagias11, &gmagias12,
                                        &gmagias13, &gmagias14, &gmagias15, &gmagias16};
    return *all[n - 1];
}

void Gmagias::showAll(bool on) {
    for (int n = 1; n <= kCount; ++n)
        if (SceneObject* o = picture(n).get()) o->setActive(on);
}

Sequence Gmagias::mostrar(Handle<SceneObject> picture, int n) {
    // Tenths as whole numbers, so picture 16's two waits add up to 5 s like Finalizar's.
    if (n > 1) co_await waitSeconds(static_cast<float>(n - 1) / 10.0f);
    if (SceneObject* o = picture.get()) o->setActive(true);
    co_await waitSeconds(static_cast<float>(20 + (n - 1)) / 10.0f);
    if (SceneObject* o = picture.get()) o->setActive(false);
}

void Gmagias::startAll(Behaviour& self) {
    for (int n = 1; n <= kCount; ++n) self.startSequence("MostrarGmagias" + std::to_string(n));
}

}  // namespace mx
