// Assets described as text (assets/*.json): sounds by name and length, sprites by name, size
// and an optional colour.
#pragma once

#include <string>
#include <vector>

#include "core/Assets.h"

namespace mx {

/// The sounds and sprites of one or more asset files, checked but not yet in an engine.
struct AssetList {
    std::vector<AudioClip> sounds;
    std::vector<Sprite> sprites;
};

/// Reads one asset file and appends its entries to `into`. Malformed entries and names that
/// are already in `into` throw LoadError.
void readAssetFile(const std::string& path, AssetList& into);
/// Every *.json file of `folder` (sorted by name); a missing folder gives no assets.
[[nodiscard]] AssetList readAssetFolder(const std::string& folder);
/// Adds every entry to the store.
void installAssets(const AssetList& assets, AssetStore& store);

}  // namespace mx
