// The quit button.
#include "ui/quitar.h"

#include "core/Engine.h"

namespace mx {

// Logs before asking the engine to quit, so the line precedes the request.
void quitar::QuitarElJuego() {
    log("ha quitado el juego");
    engine().quit();
}

void quitar::describe(Describe<quitar>& d) { d.op("QuitarElJuego", &quitar::QuitarElJuego); }

}  // namespace mx
