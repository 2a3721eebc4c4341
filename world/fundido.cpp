// The death-and-respawn fade, and the fade step both fades share.
#include "world/fundido.h"

#include <iostream>

#include "core/Engine.h"

namespace mx {

void fundido::PasoFundido(Image& overlay, bool& peticion, float& tOpaco, float velocidad,
                          float espera, float ahora, float dt) {
    if (peticion) {
        Color c = overlay.color();
        if (c.a < 1) {
            c.a = moveTowards(c.a, 1, velocidad * dt);
            overlay.setColor(c);
        }
        // At or above 1: an overlay set brighter than opaque in the scene would otherwise
        // keep the request, and the screen dark, for ever.
        if (overlay.color().a >= 1) {
            peticion = false;
            tOpaco = ahora;
        }
        if (peticion) return;
    }
    Color c = overlay.color();
    if (c.a > 0 && ahora > tOpaco + espera) {
        c.a = moveTowards(c.a, 0, velocidad * dt);
        overlay.setColor(c);
    }
}

void fundido::onLoad() { duplicado_ = !claimSingleInstance(instancia, *this); }

void fundido::onFirstFrame() {
    if (duplicado_) return;
    if (Image* i = get<Image>())
        imagenFundido = i->handle<Image>();
    else
        std::cerr << "fundido on '" << object().path() << "': the object has no Image\n";
}

void fundido::onFrame() {
    if (duplicado_) return;
    if (Image* i = imagenFundido.get())
        PasoFundido(*i, hacerFundido, tFundido, velocidad, tiempoEspera, time(), frameDelta());
}

void fundido::describe(Describe<fundido>& d) {
    d.field("hacerFundido", &fundido::hacerFundido)
        .field("imagenFundido", &fundido::imagenFundido)
        .field("velocidad", &fundido::velocidad)
        .field("tiempoEspera", &fundido::tiempoEspera)
        .field("tFundido", &fundido::tFundido);
}

}  // namespace mx
