// The scene music's five-second silence.
#include "ui/control_musicaEscena.h"

#include "core/media/AudioSource.h"
#include "shared/BehaviourSupport.h"

namespace mx {

namespace {
// Turns the object's AudioSource off at once and on again from a timed sequence, both through this
// helper. A missing source does not stop the sequence, so one request then reports the fault
// twice, 5 s apart.
void encender(control_musicaEscena& self, bool on) {
    if (AudioSource* a = self.get<AudioSource>())
        a->setEnabled(on);
    else
        reportSetupFault(self, "control_musicaEscena", "the object has no AudioSource");
}
}  // namespace

void control_musicaEscena::GestionMusica() {
    encender(*this, false);
    startSequence("PararYReanudarMusica");
}

Sequence control_musicaEscena::PararYReanudarMusica() {
    co_await waitSeconds(5);
    encender(*this, true);
}

void control_musicaEscena::describe(Describe<control_musicaEscena>& d) {
    d.op("GestionMusica", &control_musicaEscena::GestionMusica);
    // startSequence names the sequence by this string, so both spellings must agree.
    d.sequence("PararYReanudarMusica", &control_musicaEscena::PararYReanudarMusica);
}

}  // namespace mx
