// The ten point bands of the level list and the standing display: nine thresholds split the
// points into ten bands, and each band shows one of ten objects.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/object/SceneObject.h"

namespace mx {

/// The objects of the ten bands, `objetos[0]` for the most points (nivel1, posicion1) to
/// `objetos[9]` for the fewest (nivel10, posicion10); empty ones are left out.
using ObjetosBandas = std::array<Handle<SceneObject>, 10>;
/// The thresholds valor1 to valor9.
using UmbralesBandas = std::array<std::int32_t, 9>;

/// Tests the ten bands in order, band 1 (below valor1) to band 10 (valor9 and up), reading
/// the points afresh for each test (showing an object may wake behaviours that change them).
/// Each band whose test holds shows its object, calls `alMostrar(band)` when given, then hides
/// the other nine, the one for the fewest points first. With ascending thresholds exactly one
/// band holds; with others every band that holds is applied in turn and the last one wins,
/// and when none holds nothing changes. Returns the last band applied (1 to 10), or 0.
int aplicarBandas(const std::function<std::int32_t()>& puntos, const UmbralesBandas& valores,
                  const ObjetosBandas& objetos,
                  const std::function<void(int band)>& alMostrar = {});

/// Whether band `band` (1 to 10) holds for the points `p`. Signed 32-bit comparisons.
bool bandaContiene(int band, std::int32_t p, const UmbralesBandas& valores);

}  // namespace mx
