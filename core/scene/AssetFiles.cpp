// Asset file reading.
#include "core/scene/AssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/scene/DataError.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

bool isColour(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    return std::all_of(s.begin() + 1, s.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

void checkKeys(const Json& e, const DataPlace& place, const std::set<std::string>& allowed) {
    for (const auto& [key, value] : e.items())
        if (!allowed.count(key)) {
            std::string list;
            for (const auto& a : allowed) list += (list.empty() ? "\"" : ", \"") + a + "\"";
            throwDataError({place.file, {}, place.field + "." + key},
                           "unknown key (expected " + list + ")");
        }
}

std::string entryName(const Json& e, const DataPlace& place) {
    if (!e.is_object()) throwDataError(place, "expected an object, got " + jsonKind(e));
    if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
        throwDataError({place.file, {}, place.field + ".name"}, "expected a non-empty name");
    return e["name"].get<std::string>();
}

}  // namespace

void readAssetFile(const std::string& path, AssetList& into) {
    const Json doc = readJsonFile(path);
    if (!doc.is_object()) throwDataError({path, {}, {}}, "expected a JSON object at the top");
    for (const auto& [key, value] : doc.items()) {
        if (key != "sounds" && key != "sprites")
            throwDataError({path, {}, key}, "unknown key (expected \"sounds\" and \"sprites\")");
        if (!value.is_array())
            throwDataError({path, {}, key}, "expected an array, got " + jsonKind(value));
    }
    int i = 0;
    for (const auto& e : doc.value("sounds", Json::array())) {
        const DataPlace place{path, {}, "sounds[" + std::to_string(i++) + "]"};
        AudioClip clip;
        clip.name = entryName(e, place);
        checkKeys(e, place, {"name", "length"});
        if (!e.contains("length") || !e["length"].is_number() || e["length"].get<double>() < 0)
            throwDataError({path, {}, place.field + ".length"},
                           "expected the sound's length in seconds (a number from 0)");
        clip.length = e["length"].get<float>();
        for (const auto& s : into.sounds)
            if (s.name == clip.name)
                throwDataError({path, {}, place.field + ".name"},
                               "duplicate sound " + quoteText(clip.name));
        into.sounds.push_back(std::move(clip));
    }
    i = 0;
    for (const auto& e : doc.value("sprites", Json::array())) {
        const DataPlace place{path, {}, "sprites[" + std::to_string(i++) + "]"};
        Sprite sprite;
        sprite.name = entryName(e, place);
        checkKeys(e, place, {"name", "width", "height", "color"});
        for (const char* k : {"width", "height"})
            if (!e.contains(k) || !e[k].is_number_integer() || e[k].get<std::int64_t>() < 1 ||
                e[k].get<std::int64_t>() > 65536)
                throwDataError({path, {}, place.field + "." + k},
                               "expected a size in pixels (1-65536)");
        sprite.width = e["width"].get<int>();
        sprite.height = e["height"].get<int>();
        if (e.contains("color")) {
            if (!e["color"].is_string() || !isColour(e["color"].get<std::string>()))
                throwDataError({path, {}, place.field + ".color"},
                               "expected a colour \"#rrggbb\", got " + quoteJson(e["color"]));
            sprite.color = e["color"].get<std::string>();
        }
        for (const auto& s : into.sprites)
            if (s.name == sprite.name)
                throwDataError({path, {}, place.field + ".name"},
                               "duplicate sprite " + quoteText(sprite.name));
        into.sprites.push_back(std::move(sprite));
    }
}

AssetList readAssetFolder(const std::string& folder) {
    AssetList out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    std::vector<std::string> files;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) readAssetFile(f, out);
    return out;
}

void installAssets(const AssetList& assets, AssetStore& store) {
    for (const auto& s : assets.sounds) store.addClip(s);
    for (const auto& s : assets.sprites) store.addSprite(s);
}

}  // namespace mx
