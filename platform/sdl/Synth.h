// Sound synthesis from a clip's recipe: the game's sounds and music are made at load time from
// a few numbers in the asset files, never read from recordings.
#pragma once

#include <cstdint>
#include <vector>

#include "core/media/Assets.h"

namespace mx {

/// The clip's samples, mono, from -1 to 1, `rate` per second, as long as the clip (a clip of
/// length 0 gives a short click). Without a recipe a soft blip stands in. The same clip always
/// gives the same samples.
[[nodiscard]] std::vector<float> synthesise(const AudioClip& clip, int rate);

}  // namespace mx
