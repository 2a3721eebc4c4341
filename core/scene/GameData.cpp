// Reading, installing and checking a whole data folder.
#include "core/scene/GameData.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include "core/Engine.h"
#include "core/scene/DataError.h"
#include "core/scene/InputScript.h"

namespace mx {

namespace fs = std::filesystem;

// Turns a data folder on disk into typed documents, and those into what an engine can run. Reading
// goes build list first, because its layer names are handed to the template and scene readers, and
// gives one GameData value. Installing puts layers, assets and templates into the engine, checks
// the scenes against them, and hands over a build list whose loaders share ownership of the data.
// Checking walks the same folder with a scratch engine, but carries on after a problem and counts
// it where the other two throw.
std::string GameData::scenesFolder(const std::string& root) {
    return (fs::path(root) / "scenes").string();
}
std::string GameData::templatesFolder(const std::string& root) {
    return (fs::path(root) / "scenes" / "templates").string();
}
std::string GameData::assetsFolder(const std::string& root) {
    return (fs::path(root) / "assets").string();
}
std::string GameData::scriptsFolder(const std::string& root) {
    return (fs::path(root) / "scenes" / "scripts").string();
}

namespace {

/// Regular files of `folder` with extension `ext`, sorted; none when the folder is missing.
std::vector<std::string> filesIn(const std::string& folder, const std::string& ext) {
    std::vector<std::string> out;
    // The error_code overloads report failure through ec, so a missing folder gives an empty list
    // instead of a filesystem_error. Subfolders are not entered, which keeps scenes/templates out
    // of a listing of scenes.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ext)
            out.push_back(it->path().string());
    // Directory iteration has no specified order; sorting makes the order of reading and of
    // reported problems repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::string buildListPath(const std::string& root) {
    return (fs::path(GameData::scenesFolder(root)) / "build.json").string();
}

// Gives two spellings of one path the same text, for comparing files. Falls back to the path as
// written when it cannot be resolved.
std::string canonical(const std::string& path) {
    std::error_code ec;
    auto c = fs::weakly_canonical(path, ec);
    return ec ? path : c.string();
}

}  // namespace

GameData readGameData(const std::string& root, const ComponentRegistry& registry) {
    GameData d;
    d.root = root;
    d.buildList = readBuildList(buildListPath(root), GameData::scenesFolder(root));
    d.assets = readAssetFolder(GameData::assetsFolder(root));
    for (const auto& f : filesIn(GameData::templatesFolder(root), ".json"))
        d.templates.push_back(readTemplateFile(f, d.buildList.layers, registry));
    // Documents are pushed in build list order, so scenes[i] belongs to buildList.scenes[i];
    // installGameData relies on that index.
    for (const auto& entry : d.buildList.scenes) {
        SceneDoc doc = readSceneFile(entry.file, d.buildList.layers, registry);
        doc.name = entry.name;  // the build list names its scenes
        d.scenes.push_back(std::move(doc));
    }
    return d;
}

void installGameData(Engine& engine, std::shared_ptr<const GameData> data,
                     std::vector<SceneDoc> extra) {
    // The order matters: templates are built in an engine that has its layers and assets, and
    // scenes are validated once the templates exist.
    engine.layerNames = data->buildList.layers;
    installAssets(data->assets, engine.assets());
    const std::vector<SceneObject*> templates = buildTemplates(engine, data->templates);
    // The loaders stored in the engine outlive this call, so they share one copy of the extra
    // scenes instead of referring to the parameter.
    auto extras = std::make_shared<const std::vector<SceneDoc>>(std::move(extra));
    try {
        for (const auto& doc : data->scenes) validateScene(engine, doc);
        for (const auto& doc : *extras) validateScene(engine, doc);
    } catch (...) {
        // Undoes the template objects built above; the build list has not been touched yet at this
        // point.
        for (SceneObject* t : templates) engine.removeNow(*t);
        throw;
    }
    std::vector<SceneEntry> list;
    // The loader captures the shared pointer and an index, which keeps the documents alive as long
    // as the engine keeps the entry.
    for (std::size_t i = 0; i < data->scenes.size(); ++i)
        list.push_back({data->scenes[i].name, [data, i](Engine& e) {
                            applySceneSettings(e, data->scenes[i]);
                            buildCheckedScene(e, data->scenes[i]);
                        }});
    // Extras continue the numbering: with 3 scenes in the data, the first extra gets build index
    // 3.
    for (std::size_t i = 0; i < extras->size(); ++i)
        list.push_back({(*extras)[i].name, [extras, i](Engine& e) {
                            applySceneSettings(e, (*extras)[i]);
                            buildCheckedScene(e, (*extras)[i]);
                        }});
    engine.setBuildList(std::move(list));
}

int checkGameData(const std::string& root, std::ostream& err, std::ostream& summary,
                  const ComponentRegistry& registry) {
    int problems = 0;
    auto report = [&](const std::string& message) {
        err << message << "\n";
        ++problems;
    };

    BuildList buildList;
    // Stays in force when build.json cannot be read, so that templates and scenes can still be
    // checked against some layer names.
    buildList.layers = defaultLayerNames();
    try {
        buildList = readBuildList(buildListPath(root), GameData::scenesFolder(root));
    } catch (const LoadError& e) {
        report(e.what());
    }

    Engine engine;
    engine.trace().setRecording(false);
    engine.layerNames = buildList.layers;

    AssetList assets;
    const auto assetFiles = filesIn(GameData::assetsFolder(root), ".json");
    for (const auto& f : assetFiles) {
        // Works on a copy and commits it after success, so a file that throws halfway adds nothing
        // to the assets.
        AssetList one = assets;
        try {
            // A missing picture is the sprite's own problem: the rest of the file is still used.
            readAssetFile(f, one, [&](const DataError& e) { report(e.what()); });
            assets = std::move(one);
        } catch (const LoadError& e) {
            report(e.what());
        }
    }
    installAssets(assets, engine.assets());

    // Templates: every file that parses is built together (they may name each other); a file
    // whose build fails is reported and left out, and the rest are tried again.
    std::vector<SceneDoc> templateDocs;
    const auto templateFiles = filesIn(GameData::templatesFolder(root), ".json");
    for (const auto& f : templateFiles) {
        try {
            templateDocs.push_back(readTemplateFile(f, buildList.layers, registry));
        } catch (const LoadError& e) {
            report(e.what());
        }
    }
    std::size_t templateCount = 0;
    // Ends because each retry has fewer documents. With files a, b and c where b fails, b is
    // reported and dropped, then a and c are built together.
    while (!templateDocs.empty()) {
        try {
            templateCount = buildTemplates(engine, templateDocs).size();
            break;
        } catch (const DataError& e) {
            report(e.what());
            const auto before = templateDocs.size();
            templateDocs.erase(
                std::remove_if(templateDocs.begin(), templateDocs.end(),
                               [&](const SceneDoc& d) { return d.file == e.place.file; }),
                templateDocs.end());
            // No document came from the file named in the error, so another try would fail the
            // same way forever.
            if (templateDocs.size() == before) break;
        } catch (const LoadError& e) {
            // A plain LoadError does not say which file to drop, so the retries stop. This handler
            // has to follow the one for DataError, which derives from LoadError.
            report(e.what());
            break;
        }
    }

    // Scenes: those of the build list and every other scene file in the scenes folder.
    std::vector<std::string> sceneFiles;
    std::set<std::string> seen;
    // The build list may name a file twice; the canonical path in `seen` makes sure it is checked
    // once, also when the folder listing below finds it again.
    for (const auto& entry : buildList.scenes)
        if (seen.insert(canonical(entry.file)).second) sceneFiles.push_back(entry.file);
    for (const auto& f : filesIn(GameData::scenesFolder(root), ".json"))
        if (fs::path(f).filename() != "build.json" && seen.insert(canonical(f)).second)
            sceneFiles.push_back(f);
    for (const auto& f : sceneFiles) {
        try {
            validateScene(engine, readSceneFile(f, buildList.layers, registry));
        } catch (const LoadError& e) {
            report(e.what());
        }
    }

    const auto scripts = filesIn(GameData::scriptsFolder(root), ".txt");
    for (const auto& f : scripts) {
        // Scripts are parsed, not run: this finds bad times, commands and arguments, but not paths
        // to missing objects.
        try {
            (void)InputScript::readFile(f);
        } catch (const ScriptError& e) {
            report(e.what());
        }
    }

    // The file counts are of files found, including those with problems; templateCount stays 0
    // unless a build succeeded.
    summary << "checked " << buildList.scenes.size() << " build list entries, " << assetFiles.size()
            << " asset files, " << templateFiles.size() << " template files (" << templateCount
            << " templates), " << sceneFiles.size() << " scenes and " << scripts.size()
            << " input scripts: "
            << (problems == 0 ? std::string("no problems")
                              : std::to_string(problems) + " problem(s)")
            << "\n";
    return problems;
}

}  // namespace mx
