// The boom platform's flash.
#include "world/fundidoDos.h"

#include <iostream>

#include "core/Engine.h"
#include "world/fundido.h"

namespace mx {

// Runs a separate fade on its own object's Image: loading claims the class-wide handle, the first
// frame fetches the image, and onFrame() hands the request flag and time stamp by reference to the
// step shared with fundido, which updates them in place. A duplicate that lost the claim skips
// both frame methods.
void fundidoDos::onLoad() { duplicado_ = !claimSingleInstance(instanciaDos, *this); }

void fundidoDos::onFirstFrame() {
    if (duplicado_) return;
    if (Image* i = get<Image>())
        imagenFundidoDos = i->handle<Image>();
    else
        std::cerr << "fundidoDos on '" << object().path() << "': the object has no Image\n";
}

void fundidoDos::onFrame() {
    if (duplicado_) return;
    if (Image* i = imagenFundidoDos.get())
        fundido::PasoFundido(*i, hacerFundidoDos, tFundidoDos, velocidad, tiempoEspera, time(),
                             frameDelta());
}

void fundidoDos::describe(Describe<fundidoDos>& d) {
    d.field("hacerFundidoDos", &fundidoDos::hacerFundidoDos)
        .field("imagenFundidoDos", &fundidoDos::imagenFundidoDos)
        .field("velocidad", &fundidoDos::velocidad)
        .field("tiempoEspera", &fundidoDos::tiempoEspera)
        .field("tFundidoDos", &fundidoDos::tFundidoDos);
}

}  // namespace mx
