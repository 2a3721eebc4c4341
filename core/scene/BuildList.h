// The build list file (scenes/build.json): which scene stands at which build index, under
// which name and in which file, and the names of the physics layers.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mx {

struct BuildEntry {
    int index = 0;
    std::string name;
    std::string file;  ///< path of the scene file (resolved against the scenes folder)
};

struct BuildList {
    std::string file;                 ///< where it was read from, for messages
    std::vector<BuildEntry> scenes;   ///< sorted by build index, indices 0..n-1
    std::vector<std::string> layers;  ///< 32 names, "" for unnamed layers

    /// Entry by scene name, or nullptr.
    [[nodiscard]] const BuildEntry* find(const std::string& name) const;
};

/// The layer names every game starts with (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
/// 4 "Water", 5 "UI"); the build list may name the others.
[[nodiscard]] std::vector<std::string> defaultLayerNames();

/// Reads and checks a build list file. Scene files are given relative to `scenesFolder`.
/// Duplicate or missing build indices, duplicate names, a scene file that does not exist and
/// bad layer entries throw LoadError.
[[nodiscard]] BuildList readBuildList(const std::string& path, const std::string& scenesFolder);

/// Layer number of `j` (a number 0-31 or a layer name), or -1 when it is neither.
[[nodiscard]] int layerFromJson(const std::vector<std::string>& layers, const nlohmann::json& j);

}  // namespace mx
