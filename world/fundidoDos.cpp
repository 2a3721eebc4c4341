// The boom platform's flash.
#include "world/fundidoDos.h"

#include <iostream>

#include "core/Engine.h"
#include "world/fundido.h"

namespace mx {

void fundidoDos::awake() { duplicado_ = !claimSingleInstance(instanciaDos, *this); }

void fundidoDos::start() {
    if (duplicado_) return;
    if (Image* i = getComponent<Image>())
        imagenFundidoDos = i->handle<Image>();
    else
        std::cerr << "fundidoDos on '" << gameObject().path() << "': the object has no Image\n";
}

void fundidoDos::update() {
    if (duplicado_) return;
    if (Image* i = imagenFundidoDos.get())
        fundido::PasoFundido(*i, hacerFundidoDos, tFundidoDos, velocidad, tiempoEspera, time(),
                             deltaTime());
}

void fundidoDos::describe(Describe<fundidoDos>& d) {
    d.field("hacerFundidoDos", &fundidoDos::hacerFundidoDos)
        .field("imagenFundidoDos", &fundidoDos::imagenFundidoDos)
        .field("velocidad", &fundidoDos::velocidad)
        .field("tiempoEspera", &fundidoDos::tiempoEspera)
        .field("tFundidoDos", &fundidoDos::tFundidoDos);
}

}  // namespace mx
