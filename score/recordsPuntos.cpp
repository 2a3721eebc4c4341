// The top-three ranking update.
#include "score/recordsPuntos.h"

#include "core/Engine.h"
#include "core/services/Settings.h"

namespace mx {

void recordsPuntos::GuardarPuntuacion(Settings& s, std::int32_t puntos) {
    for (const char* key : {"puntos1", "puntos2", "puntos3"})
        if (!s.hasKey(key)) s.setInt(key, 0);
    s.setInt("puntosActuales", puntos);
    // Every comparison reads the score back from its key, as the entries are read from theirs.
    const auto score = [&s] { return s.getInt("puntosActuales"); };
    if (score() <= s.getInt("puntos3")) return;
    if (score() <= s.getInt("puntos2")) {
        s.setInt("puntos3", score());
        return;
    }
    s.setInt("puntos3", s.getInt("puntos2"));
    if (score() <= s.getInt("puntos1")) {
        s.setInt("puntos2", score());
        return;
    }
    s.setInt("puntos2", s.getInt("puntos1"));
    s.setInt("puntos1", score());
}

void recordsPuntos::guardarPuntuacion(int puntos) {
    GuardarPuntuacion(engine().settings(), puntos);
}

void recordsPuntos::describe(Describe<recordsPuntos>& d) {
    d.op("GuardarPuntuacion", &recordsPuntos::guardarPuntuacion);
}

}  // namespace mx
