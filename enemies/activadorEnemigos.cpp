// The first scene's and the practice arena's rectangles of the enemy groups.
#include "enemies/activadorEnemigos.h"

#include "enemies/Zonas.h"

namespace mx {

// Switches groups of enemies on and off purely by where this object stands. The first frame sets a
// starting state, then each later pass works every flag out again from the current position, so
// nothing is remembered between frames and leaving a zone undoes what entering it did. The two
// scene switches are independent, and groups of a scene that is not selected are left untouched.
void activadorEnemigos::onFirstFrame() {
    if (escena1) {
        for (auto* g : {&Dumak1, &Dumak2, &Dumak3, &Dumak4, &Dumak5, &Dumak6, &Dumak7, &Gumbar1,
                        &Gumbar2, &Gumbar3, &Gumbar4, &Gumbar5, &Gumbar6, &Dumak8, &Dumak9,
                        &Dumak10, &Dumak11, &Dumak12})
            activarSi(*g, false);
        // These start awake, unlike the rest; their band is the one around y = 0. The first
        // onFrame then decides by position.
        for (auto* g : {&Dumak13, &Dumak14, &Dumak15}) activarSi(*g, true);
    }
    if (escenaPractice) activarSi(GumbarPractice, false);
}

void activadorEnemigos::onFrame() {
    const Vec3 p = transform().position();
    const float x = p.x, y = p.y;
    if (escena1) {
        // Both halves include y = 0, so on that line the upper and the lower groups are awake
        // together.
        for (auto* g : {&Dumak1, &Dumak2, &Dumak3, &Dumak4, &Dumak5, &Dumak6, &Dumak7})
            activarSi(*g, y >= 0);
        for (auto* g : {&Dumak8, &Dumak9, &Dumak10, &Dumak11, &Dumak12}) activarSi(*g, y <= 0);
        for (auto* g : {&Dumak13, &Dumak14, &Dumak15}) activarSi(*g, -28 <= y && y <= 28);
        activarSi(Gumbar1, y > 64);
        // The bounds are strict and the zones need not meet: at (0, 63.5) neither this group nor
        // Gumbar1 is awake.
        activarSi(Gumbar2, -30 < x && x < 10 && 20 < y && y < 63);
        activarSi(Gumbar3, 32 < x && x < 63 && 16 < y && y < 63);
        activarSi(Gumbar4, -76 < x && x < -32 && -64 < y && y < -19);
        activarSi(Gumbar5, -10 < x && x < 34 && -65 < y && y < -19);
        // Overlaps the zone of Gumbar5: at (0, -50) both are active.
        activarSi(Gumbar6, -80 < x && x < 39 && -76 < y && y < -44);
    }
    if (escenaPractice) activarSi(GumbarPractice, x > 51);
}

void activadorEnemigos::describe(Describe<activadorEnemigos>& d) {
    d.field("Dumak1", &activadorEnemigos::Dumak1)
        .field("Dumak2", &activadorEnemigos::Dumak2)
        .field("Dumak3", &activadorEnemigos::Dumak3)
        .field("Dumak4", &activadorEnemigos::Dumak4)
        .field("Dumak5", &activadorEnemigos::Dumak5)
        .field("Dumak6", &activadorEnemigos::Dumak6)
        .field("Dumak7", &activadorEnemigos::Dumak7)
        .field("Gumbar1", &activadorEnemigos::Gumbar1)
        .field("Gumbar2", &activadorEnemigos::Gumbar2)
        .field("Gumbar3", &activadorEnemigos::Gumbar3)
        .field("Dumak8", &activadorEnemigos::Dumak8)
        .field("Dumak9", &activadorEnemigos::Dumak9)
        .field("Dumak10", &activadorEnemigos::Dumak10)
        .field("Dumak11", &activadorEnemigos::Dumak11)
        .field("Dumak12", &activadorEnemigos::Dumak12)
        .field("Gumbar4", &activadorEnemigos::Gumbar4)
        .field("Gumbar5", &activadorEnemigos::Gumbar5)
        .field("Gumbar6", &activadorEnemigos::Gumbar6)
        .field("Dumak13", &activadorEnemigos::Dumak13)
        .field("Dumak14", &activadorEnemigos::Dumak14)
        .field("Dumak15", &activadorEnemigos::Dumak15)
        .field("escena1", &activadorEnemigos::escena1)
        .field("escenaPractice", &activadorEnemigos::escenaPractice)
        .field("GumbarPractice", &activadorEnemigos::GumbarPractice);
}

}  // namespace mx
