// Assets described as text (assets/*.json): sounds by name and length, sprites by name, size,
// an optional colour and an optional picture file, and the animation clips of each animator
// controller.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/media/Assets.h"

namespace mx {

class DataError;

/// The sounds and sprites of one or more asset files, checked but not yet in an engine.
struct AssetList {
    std::vector<AudioClip> sounds;
    std::vector<Sprite> sprites;
    std::vector<AnimationSet> animations;
};

/// Reads one asset file and appends its entries to `into`. Malformed entries and names that
/// are already in `into` throw LoadError. So does a sprite whose picture file is not there or is
/// refused by pictureProblem (too large, not a PNG or SVG),
/// unless `missingPicture` is given: it is then handed the problem and the sprite is kept
/// without its file, so that the rest of the file and what names the sprite still check.
void readAssetFile(const std::string& path, AssetList& into,
                   const std::function<void(const DataError&)>& missingPicture = {});
/// Every *.json file of `folder` (sorted by name); a missing folder gives no assets.
[[nodiscard]] AssetList readAssetFolder(const std::string& folder);
/// Adds every entry to the store.
void installAssets(const AssetList& assets, AssetStore& store);

}  // namespace mx
