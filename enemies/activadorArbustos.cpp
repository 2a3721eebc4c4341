// The bush table: bands of y (top to bottom) by columns of x (left, middle, right).
#include "enemies/activadorArbustos.h"

#include "enemies/Zonas.h"

namespace mx {

namespace {
// Groups 1 to 6 written left to right as in the level's notes, so "100000" is group 1 alone.
constexpr const char* kTabla[5][3] = {
    {"100000", "110000", "010000"},  // y > -35
    {"101000", "111100", "010100"},  // -87 <= y <= -35
    {"001000", "001100", "000100"},  // -130 <= y < -87
    {"001010", "001111", "000101"},  // -200 <= y < -130
    {"000010", "000011", "000001"},  // y < -200
};
}  // namespace

unsigned activadorArbustos::gruposActivos(float x, float y) {
    const int banda = y > -35 ? 0 : y >= -87 ? 1 : y >= -130 ? 2 : y >= -200 ? 3 : 4;
    const int columna = x <= -20 ? 0 : x < 20 ? 1 : 2;
    unsigned bits = 0;
    for (int i = 0; i < 6; ++i)
        if (kTabla[banda][columna][i] == '1') bits |= 1u << i;
    return bits;
}

void activadorArbustos::aplicar(unsigned grupos) {
    const Handle<SceneObject>* g[] = {&ArbustosGrupo1, &ArbustosGrupo2, &ArbustosGrupo3,
                                      &ArbustosGrupo4, &ArbustosGrupo5, &ArbustosGrupo6};
    for (int i = 0; i < 6; ++i) activarSi(*g[i], (grupos >> i) & 1u);
}

void activadorArbustos::onFirstFrame() { aplicar(0); }

void activadorArbustos::onFrame() {
    const Vec3 p = transform().position();
    aplicar(gruposActivos(p.x, p.y));
}

void activadorArbustos::describe(Describe<activadorArbustos>& d) {
    d.field("ArbustosGrupo1", &activadorArbustos::ArbustosGrupo1)
        .field("ArbustosGrupo2", &activadorArbustos::ArbustosGrupo2)
        .field("ArbustosGrupo3", &activadorArbustos::ArbustosGrupo3)
        .field("ArbustosGrupo4", &activadorArbustos::ArbustosGrupo4)
        .field("ArbustosGrupo5", &activadorArbustos::ArbustosGrupo5)
        .field("ArbustosGrupo6", &activadorArbustos::ArbustosGrupo6);
}

}  // namespace mx
