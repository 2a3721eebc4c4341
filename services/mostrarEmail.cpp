// Switching between the social-links and e-mail panels.
#include "services/mostrarEmail.h"

#include "shared/BehaviourSupport.h"

namespace mx {

// Swaps two panels and their buttons, with a click sound for each press. The two switching
// operations play their clip first and then pass one flag to Mostrar(), which sets all four
// objects, so the result does not depend on what was showing before.
void mostrarEmail::Sonar(const ClipRef& clip) { playClick(*this, "mostrarEmail", miAudio, clip); }

// True shows miEmail and botonDos and hides miPanel and botonUno; false does the reverse.
void mostrarEmail::Mostrar(bool email) {
    setActiveIfSet(miPanel, !email);
    setActiveIfSet(miEmail, email);
    setActiveIfSet(botonUno, !email);
    setActiveIfSet(botonDos, email);
}

void mostrarEmail::MostrarEmail() {
    Sonar(botonMail);
    Mostrar(true);
}

void mostrarEmail::MostrarRedesSociales() {
    Sonar(botonMailDos);
    Mostrar(false);
}

// Plays the sound and leaves both panels as they are.
void mostrarEmail::Volver() { Sonar(volver); }

void mostrarEmail::describe(Describe<mostrarEmail>& d) {
    d.field("miPanel", &mostrarEmail::miPanel)
        .field("miEmail", &mostrarEmail::miEmail)
        .field("botonUno", &mostrarEmail::botonUno)
        .field("botonDos", &mostrarEmail::botonDos)
        .field("miAudio", &mostrarEmail::miAudio)
        .field("botonMail", &mostrarEmail::botonMail)
        .field("botonMailDos", &mostrarEmail::botonMailDos)
        .field("volver", &mostrarEmail::volver);
    d.op("MostrarEmail", &mostrarEmail::MostrarEmail)
        .op("MostrarRedesSociales", &mostrarEmail::MostrarRedesSociales)
        .op("Volver", &mostrarEmail::Volver);
}

}  // namespace mx
