// The player record: the accumulated points of the whole run, one shared data asset for every
// scene.
#pragma once

#include <cstdint>

namespace mx {

/// Reached through `engine.dataAssets().get<Brisko>()` (scene data names it "Brisko"). It
/// starts each launch at its built-in value and is never written to storage.
struct Brisko {
    static constexpr const char* kAssetName = "Brisko";
    std::int32_t puntuacionJugador = 0;
};

}  // namespace mx
