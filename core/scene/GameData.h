// The game's data folder read as a whole: the build list (scenes/build.json), the asset files
// (assets/*.json), the templates (scenes/templates/*.json) and the scenes, and how they are
// put into an engine.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/AssetFiles.h"
#include "core/scene/BuildList.h"
#include "core/scene/SceneLoader.h"

namespace mx {

class Engine;

/// Everything read from one data folder, checked for structure.
struct GameData {
    std::string root;
    BuildList buildList;
    AssetList assets;
    std::vector<SceneDoc> templates;  ///< one document per template file
    std::vector<SceneDoc> scenes;     ///< the build list's scenes, by build index

    [[nodiscard]] static std::string scenesFolder(const std::string& root);
    [[nodiscard]] static std::string templatesFolder(const std::string& root);
    [[nodiscard]] static std::string assetsFolder(const std::string& root);
    [[nodiscard]] static std::string scriptsFolder(const std::string& root);
};

/// Reads a data folder; the first problem throws LoadError (file, object path, field).
[[nodiscard]] GameData readGameData(
    const std::string& root, const ComponentRegistry& registry = ComponentRegistry::global());

/// Puts the data into an engine: layer names, assets, templates (built into the template
/// store), and the build list, whose entries build their scene from `data` when loaded;
/// `extra` scenes follow the build list's own. Every scene is checked against the engine's
/// templates before this returns, so a scene load at run time cannot meet bad data. Throws
/// LoadError and leaves the engine's objects as they were on bad data.
void installGameData(Engine& engine, std::shared_ptr<const GameData> data,
                     std::vector<SceneDoc> extra = {});

/// Checks a whole data folder: the build list, every asset file, every template file, every
/// scene file in scenes/ (in the build list or not) and every input script in
/// scenes/scripts/. Each problem is written to `err` as it is found (one file's first problem
/// per file); returns the number of problems, 0 when all is well. `summary` gets what was
/// checked.
int checkGameData(const std::string& root, std::ostream& err, std::ostream& summary,
                  const ComponentRegistry& registry = ComponentRegistry::global());

}  // namespace mx
