// The particle effects' zones.
#include "enemies/activadorParticulas.h"

#include "enemies/Zonas.h"

namespace mx {

// Turns two effects on near the sides of a scene, starting with both off and then deciding again
// each frame from the position alone.
void activadorParticulas::onFirstFrame() {
    activarSi(particulasUno, false);
    activarSi(particulasDos, false);
}

void activadorParticulas::onFrame() {
    const Vec3 p = transform().position();
    if (escena01) {
        activarSi(particulasUno, p.x < -70);
        activarSi(particulasDos, p.x > 70);
    }
    // Runs second and overwrites the result above: with both flags set, x = -75 turns
    // particulasUno on there and off here.
    if (escenaPractice) {
        activarSi(particulasUno, p.x < -78);
        activarSi(particulasDos, p.x > 58 && p.y > 10);
    }
}

void activadorParticulas::describe(Describe<activadorParticulas>& d) {
    d.field("particulasUno", &activadorParticulas::particulasUno)
        .field("particulasDos", &activadorParticulas::particulasDos)
        .field("escena01", &activadorParticulas::escena01)
        .field("escenaPractice", &activadorParticulas::escenaPractice);
}

}  // namespace mx
