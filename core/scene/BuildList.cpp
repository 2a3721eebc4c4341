// Build list reading and checks.
#include "core/scene/BuildList.h"

#include <filesystem>
#include <map>

#include "core/scene/DataError.h"

namespace mx {

namespace fs = std::filesystem;

// A linear, case-sensitive search. The pointer leads into `scenes`, so it is valid only while this
// list lives and that vector is not changed.
const BuildEntry* BuildList::find(const std::string& name) const {
    for (const auto& e : scenes)
        if (e.name == name) return &e;
    return nullptr;
}

// Always 32 entries, so a checked layer number can index the result directly. Slots 3 and 6 to 31
// stay empty, which means unnamed.
std::vector<std::string> defaultLayerNames() {
    std::vector<std::string> names(32);
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Never throws for a wrong kind or an unknown name; the caller must test for -1. A number with a
// fraction part, even 5.0, is not an integer to nlohmann and gives -1.
int layerFromJson(const std::vector<std::string>& layers, const Json& j) {
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        // The range is tested on 64 bits before the cast, so a huge number cannot wrap into a
        // valid layer.
        return v >= 0 && v < 32 ? static_cast<int>(v) : -1;
    }
    if (j.is_string()) {
        const auto name = j.get<std::string>();
        // The empty name is excluded because it would match the first unnamed slot, such as 3 in
        // the default list.
        for (std::size_t i = 0; i < layers.size(); ++i)
            if (!name.empty() && layers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

void readLayers(const Json& j, BuildList& out) {
    const DataPlace place{out.file, {}, "layers"};
    if (!j.is_object())
        throwDataError(place, "expected an object of layer names to numbers, got " + jsonKind(j));
    for (const auto& [name, value] : j.items()) {
        const DataPlace at{out.file, {}, "layers." + name};
        // Must come before the search for repeats: an empty name would equal the unnamed slots
        // there.
        if (name.empty()) throwDataError(place, "a layer name may not be empty");
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            value.get<std::int64_t>() > 31)
            throwDataError(at, "expected a layer number 0-31, got " + quoteJson(value));
        const auto n = value.get<std::size_t>();
        // Finds the name in another slot, built-in ones included: "UI": 7 fails because layer 5
        // has it, while "UI": 5 passes through i != n.
        for (std::size_t i = 0; i < out.layers.size(); ++i)
            if (out.layers[i] == name && i != n)
                throwDataError(at, "the name is already used by layer " + std::to_string(i));
        // Taken afresh, not from out.layers, which earlier rounds may have changed. A built-in
        // layer may be listed only under its own name: "Lake": 4 fails because 4 is "Water".
        const auto defaults = defaultLayerNames();
        if (!defaults[n].empty() && defaults[n] != name)
            throwDataError(at, "layer " + std::to_string(n) + " is the built-in layer \"" +
                                   defaults[n] + "\"");
        out.layers[n] = name;
    }
}

}  // namespace

// Stops at the first problem, so a list that is returned has passed every check here. The scene
// files are looked up but not opened or parsed.
BuildList readBuildList(const std::string& path, const std::string& scenesFolder) {
    BuildList out;
    out.file = path;
    out.layers = defaultLayerNames();
    const Json doc = readJsonFile(path);
    if (!doc.is_object()) throwDataError({path, {}, {}}, "expected a JSON object at the top");
    for (const auto& [key, value] : doc.items())
        if (key != "scenes" && key != "layers")
            throwDataError({path, {}, key}, "unknown key (expected \"scenes\" and \"layers\")");
    if (doc.contains("layers")) readLayers(doc["layers"], out);

    if (!doc.contains("scenes") || !doc["scenes"].is_array())
        throwDataError({path, {}, "scenes"}, "expected an array of scenes");
    // Ordered by index, so the file may list its scenes in any order. byName serves only to find
    // repeated names and say which index has them.
    std::map<int, BuildEntry> byIndex;
    std::map<std::string, int> byName;
    int position = 0;
    for (const auto& s : doc["scenes"]) {
        const std::string where = "scenes[" + std::to_string(position++) + "]";
        if (!s.is_object())
            throwDataError({path, {}, where}, "expected an object, got " + jsonKind(s));
        for (const auto& [key, value] : s.items())
            if (key != "index" && key != "name" && key != "file")
                throwDataError({path, {}, where + "." + key},
                               "unknown key (expected \"index\", \"name\" and \"file\")");
        // The upper limit keeps the later conversion to int in range.
        if (!s.contains("index") || !s["index"].is_number_integer() ||
            s["index"].get<std::int64_t>() < 0 || s["index"].get<std::int64_t>() > 100000)
            throwDataError({path, {}, where + ".index"},
                           "expected a build index (an integer from 0)");
        if (!s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
            throwDataError({path, {}, where + ".name"}, "expected a non-empty scene name");
        if (!s.contains("file") || !s["file"].is_string() || s["file"].get<std::string>().empty())
            throwDataError({path, {}, where + ".file"}, "expected the scene's file name");
        BuildEntry e;
        e.index = s["index"].get<int>();
        e.name = s["name"].get<std::string>();
        // fs::path's "/" puts the folder in front of a relative name; an absolute name replaces
        // the folder.
        e.file = (fs::path(scenesFolder) / s["file"].get<std::string>()).string();
        if (byIndex.count(e.index))
            throwDataError({path, {}, where + ".index"}, "duplicate build index " +
                                                             std::to_string(e.index) + " (also \"" +
                                                             byIndex[e.index].name + "\")");
        if (byName.count(e.name))
            throwDataError({path, {}, where + ".name"}, "duplicate scene name \"" + e.name +
                                                            "\" (also build index " +
                                                            std::to_string(byName[e.name]) + ")");
        // The error_code overload reports a failed lookup without throwing, so the message can
        // carry the scene's place in the list.
        std::error_code ec;
        if (!fs::is_regular_file(e.file, ec))
            throwDataError({path, {}, where + ".file"},
                           "scene file " + quoteText(e.file) +
                               (ec && ec != std::errc::no_such_file_or_directory
                                    ? " cannot be used (" + ec.message() + ")"
                                    : " does not exist"));
        // Recorded only after all checks of the entry, so a duplicate message names the earlier
        // scene.
        byName[e.name] = e.index;
        byIndex[e.index] = e;
    }
    // Walks the sorted indices beside a counter. With 0, 1 and 3 the counter is 2 when 3 comes up,
    // so index 2 is reported missing, with the run given as 0 to 2. An empty list skips the loop
    // and gives no scenes.
    int expected = 0;
    for (auto& [index, entry] : byIndex) {
        if (index != expected)
            throwDataError({path, {}, "scenes"}, "build index " + std::to_string(expected) +
                                                     " is missing (indices run 0 to " +
                                                     std::to_string(byIndex.size() - 1) +
                                                     " without gaps)");
        out.scenes.push_back(std::move(entry));
        ++expected;
    }
    return out;
}

}  // namespace mx
