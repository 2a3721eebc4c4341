// The local top-three ranking of scores in the stored settings.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class Settings;

/// Holder of one operation, GuardarPuntuacion. It keeps no state: the ranking lives in the
/// stored settings "puntos1" (best), "puntos2", "puntos3", and "puntosActuales" holds the last
/// score offered. The behaviour may sit on a scene object so that a button or an input script
/// can record a score (`GuardarPuntuacion`, an int); game code calls the static form.
class recordsPuntos final : public Behaviour {
public:
    /// Offers `puntos` to the ranking: missing entries are first stored as 0; a score enters
    /// only when strictly greater than an entry, and the entries below it move down one place
    /// (the old third is dropped). Writes the keys without saving the store.
    static void GuardarPuntuacion(Settings& settings, std::int32_t puntos);

    static void describe(Describe<recordsPuntos>& d);

private:
    void guardarPuntuacion(int puntos);
};

}  // namespace mx
