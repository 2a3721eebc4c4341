// Asset file reading.
#include "core/scene/AssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/scene/DataError.h"
#include "core/scene/PictureCheck.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

// Turns JSON asset files into sounds, sprites and animation controllers, stopping at the first bad
// value with an error that names the file and the field. The helpers here each validate one kind
// of value and build the dotted place, such as sounds[0].synth.wave, that the error shows.
// readAssetFile runs them over one file and appends to a list the caller owns, so names must be
// unique across every file read into the same list. readAssetFolder gathers a whole folder that
// way, and installAssets then hands the finished list to the store.
bool isColour(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    return std::all_of(s.begin() + 1, s.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Refuses a key outside the allowed set, so a misspelt optional key is reported instead of
// silently leaving its default in place. The caller must already know that e is an object.
void checkKeys(const Json& e, const DataPlace& place, const std::set<std::string>& allowed) {
    for (const auto& [key, value] : e.items())
        if (!allowed.count(key)) {
            // The set is sorted, so the message lists the keys alphabetically whatever order the
            // caller wrote them in: name and clips come out as "clips", "name".
            std::string list;
            for (const auto& a : allowed) list += (list.empty() ? "\"" : ", \"") + a + "\"";
            throwDataError({place.file, {}, place.field + "." + key},
                           "unknown key (expected " + list + ")");
        }
}

// Runs before checkKeys for each top-level entry, because it is also the step that proves the
// entry is an object.
std::string entryName(const Json& e, const DataPlace& place) {
    if (!e.is_object()) throwDataError(place, "expected an object, got " + jsonKind(e));
    // The order of these tests matters: indexing a const Json by a key it lacks is not allowed,
    // and get<std::string> throws the library's own error on another type, without the file and
    // field.
    if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
        throwDataError({place.file, {}, place.field + ".name"}, "expected a non-empty name");
    return e["name"].get<std::string>();
}

// Reads an optional number. An absent key gives the fallback, which is not itself checked against
// the range, while a key that is present must hold a number from lo to hi, both included; an
// explicit null is an error and not a default.
float number(const Json& e, const char* key, float fallback, float lo, float hi,
             const DataPlace& place) {
    if (!e.contains(key)) return fallback;
    const Json& v = e[key];
    // The range is tested on the double, before the value is narrowed to float.
    if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi)
        throwDataError({place.file, {}, place.field + "." + key},
                       "expected a number from " + std::to_string(lo) + " to " +
                           std::to_string(hi) + ", got " + v.dump());
    return v.get<float>();
}

// Every key is optional: an empty object gives the default SoundRecipe, and each key present
// overrides one field.
SoundRecipe readRecipe(const Json& e, const DataPlace& place) {
    if (!e.is_object()) throwDataError(place, "expected an object, got " + jsonKind(e));
    checkKeys(e, place, {"wave", "from", "to", "attack", "release", "volume", "notes", "step"});
    SoundRecipe r;
    if (e.contains("wave")) {
        const Json& w = e["wave"];
        static const std::set<std::string> waves{"sine", "square", "triangle", "saw", "noise"};
        if (!w.is_string() || !waves.count(w.get<std::string>()))
            throwDataError({place.file, {}, place.field + ".wave"},
                           "expected \"sine\", \"square\", \"triangle\", \"saw\" or \"noise\", "
                           "got " +
                               w.dump());
        r.wave = w.get<std::string>();
    }
    r.from = number(e, "from", r.from, 1, 20000, place);
    // The fallback is the from value just read, so from must be read first. A recipe with from 440
    // and no to gets 440 for both, not the default of either field.
    r.to = number(e, "to", r.from, 1, 20000, place);
    r.attack = number(e, "attack", r.attack, 0, 10, place);
    r.release = number(e, "release", r.release, 0, 10, place);
    r.volume = number(e, "volume", r.volume, 0, 1, place);
    r.step = number(e, "step", r.step, 0.01f, 10, place);
    if (e.contains("notes")) {
        const Json& n = e["notes"];
        // The count is checked before any note is read, so an oversized list is refused as a
        // whole; an empty list passes and leaves notes empty.
        if (!n.is_array() || n.size() > kMaxSoundNotes)
            throwDataError({place.file, {}, place.field + ".notes"},
                           "expected a list of at most " + std::to_string(kMaxSoundNotes) +
                               " semitones, got " + quoteJson(n));
        for (const auto& x : n) {
            if (!x.is_number() || x.get<double>() < -48 || x.get<double>() > 48)
                throwDataError({place.file, {}, place.field + ".notes"},
                               "expected semitones from -48 to 48, got " + x.dump());
            r.notes.push_back(x.get<float>());
        }
    }
    return r;
}

// Has the same signature as the other keyframe readers, so that keyframes can call it for each
// value. Alpha is always 1, since the text has no digits for it.
Color colourOf(const Json& v, const DataPlace& at) {
    if (!v.is_string() || !isColour(v.get<std::string>()))
        throwDataError(at, "expected a colour \"#rrggbb\", got " + quoteJson(v));
    // Channel i takes the two digits at 1 + 2 * i, past the '#'. In "#ff8000", hex(1) reads "80"
    // at index 3, which is 128, and gives 128 / 255, about 0.502. The isColour test above is what
    // keeps stoi from throwing on a bad digit.
    const auto hex = [&](int i) {
        return static_cast<float>(
                   std::stoi(v.get<std::string>().substr(static_cast<std::size_t>(1 + 2 * i), 2),
                             nullptr, 16)) /
               255.0f;
    };
    return {hex(0), hex(1), hex(2), 1};
}

// Keyframes: [[seconds, value], ...] in time order, within the clip.
template <class T, class Read>
std::vector<std::pair<float, T>> keyframes(const Json& list, float length, const DataPlace& at,
                                           Read read) {
    // An empty list is an error: a clip without this track leaves the key out instead.
    if (!list.is_array() || list.empty())
        throwDataError(at, "expected keyframes [[seconds, value], ...], got " + quoteJson(list));
    std::vector<std::pair<float, T>> out;
    for (const auto& k : list) {
        // The size is tested before k[0] and k[1] are touched. Only a time earlier than the
        // previous one is refused, so two keyframes may share a time: with length 1, times 0, 0.5,
        // 0.5, 1 pass, while 0.5, 0.2 fails on the second and 1.5 fails as past the end. The first
        // need not be at 0.
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || k[0].get<double>() < 0 ||
            k[0].get<float>() > length || (!out.empty() && k[0].get<float>() < out.back().first))
            throwDataError(at,
                           "expected [seconds, value] in time order within the clip's "
                           "length, got " +
                               quoteJson(k));
        out.emplace_back(k[0].get<float>(), read(k[1], at));
    }
    return out;
}

// Only trigger is required; each other key left out keeps a default or an empty track.
AnimationClip readAnimationClip(const Json& e, const DataPlace& place) {
    if (!e.is_object()) throwDataError(place, "expected an object, got " + jsonKind(e));
    checkKeys(e, place,
              {"trigger", "length", "tint", "scale", "alpha", "blink", "frames", "fps", "hold",
               "priority"});
    AnimationClip c;
    if (!e.contains("trigger") || !e["trigger"].is_string() ||
        e["trigger"].get<std::string>().empty())
        throwDataError({place.file, {}, place.field + ".trigger"},
                       "expected the name of the trigger that plays the clip");
    c.trigger = e["trigger"].get<std::string>();
    // Must be read before the tracks below, which check their keyframe times against it.
    c.length = number(e, "length", c.length, 0.01f, 60, place);
    auto at = [&](const char* key) { return DataPlace{place.file, {}, place.field + "." + key}; };
    if (e.contains("tint")) c.tint = keyframes<Color>(e["tint"], c.length, at("tint"), colourOf);
    if (e.contains("alpha"))
        c.alpha = keyframes<float>(
            e["alpha"], c.length, at("alpha"), [](const Json& v, const DataPlace& where) {
                if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
                    throwDataError(where,
                                   "expected an alpha from 0 to 1, "
                                   "got " +
                                       quoteJson(v));
                return v.get<float>();
            });
    if (e.contains("scale"))
        c.scale = keyframes<Vec2>(
            e["scale"], c.length, at("scale"), [](const Json& v, const DataPlace& where) {
                if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
                    v[0].get<double>() < 0 || v[1].get<double>() < 0 || v[0].get<double>() > 10 ||
                    v[1].get<double>() > 10)
                    throwDataError(where,
                                   "expected a scale [x, y] from 0 "
                                   "to 10, got " +
                                       quoteJson(v));
                return Vec2{v[0].get<float>(), v[1].get<float>()};
            });
    c.blink = number(e, "blink", 0, 0, 10, place);
    c.fps = number(e, "fps", c.fps, 0.1f, 120, place);
    // Read as a float and cut to a whole number, so 2.7 becomes 2.
    c.priority = static_cast<int>(number(e, "priority", 0, 0, 100, place));
    if (e.contains("frames")) {
        const Json& f = e["frames"];
        if (!f.is_array() || f.empty())
            throwDataError(at("frames"), "expected a list of sprite names, got " + quoteJson(f));
        // Only the form of each name is checked here, not whether a sprite of that name exists;
        // the sprite may be in another file that has not been read yet.
        for (const auto& n : f) {
            if (!n.is_string() || n.get<std::string>().empty())
                throwDataError(at("frames"), "expected a sprite name, got " + quoteJson(n));
            c.frames.push_back(n.get<std::string>());
        }
    }
    if (e.contains("hold")) {
        if (!e["hold"].is_boolean())
            throwDataError(at("hold"), "expected true or false, got " + quoteJson(e["hold"]));
        c.hold = e["hold"].get<bool>();
    }
    return c;
}

}  // namespace

// Appends one file's entries to into. An error thrown part way leaves the entries already read in
// the list, so a caller that catches it holds a partial result. With a missingPicture handler, an
// unusable picture is reported to it and reading goes on; other errors still throw.
void readAssetFile(const std::string& path, AssetList& into,
                   const std::function<void(const DataError&)>& missingPicture) {
    const Json doc = readJsonFile(path);
    if (!doc.is_object()) throwDataError({path, {}, {}}, "expected a JSON object at the top");
    // All the top-level keys are checked before any entry is read, so the loops below can rely on
    // each section being an array or absent; an absent one reads as an empty array.
    for (const auto& [key, value] : doc.items()) {
        if (key != "sounds" && key != "sprites" && key != "animations")
            throwDataError({path, {}, key},
                           "unknown key (expected \"sounds\", \"sprites\" and \"animations\")");
        if (!value.is_array())
            throwDataError({path, {}, key}, "expected an array, got " + jsonKind(value));
    }
    // Counts entries from 0 for the error places and starts again for each section, so the second
    // sound is sounds[1].
    int i = 0;
    for (const auto& e : doc.value("sounds", Json::array())) {
        const DataPlace place{path, {}, "sounds[" + std::to_string(i++) + "]"};
        AudioClip clip;
        clip.name = entryName(e, place);
        checkKeys(e, place, {"name", "length", "synth"});
        if (!e.contains("length") || !e["length"].is_number() || e["length"].get<double>() < 0 ||
            e["length"].get<double>() > kMaxSoundLength)
            throwDataError({path, {}, place.field + ".length"},
                           "expected the sound's length in seconds (a number from 0 to " +
                               std::to_string(static_cast<int>(kMaxSoundLength)) + ")");
        clip.length = e["length"].get<float>();
        if (e.contains("synth"))
            clip.synth = readRecipe(e["synth"], {path, {}, place.field + ".synth"});
        // The search covers the whole list and not just this file, so a name already read from an
        // earlier file is a duplicate too. It has to come before the push, which moves the clip's
        // name away.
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
        checkKeys(e, place, {"name", "width", "height", "color", "file"});
        // Both sizes are required and must be JSON integers, so 64.0 is refused. They are compared
        // as 64-bit values, so a number too large for int fails the range test instead of
        // wrapping, and the get<int> calls below always fit.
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
        if (e.contains("file")) {
            const DataPlace at{path, {}, place.field + ".file"};
            const Json& f = e["file"];
            if (!f.is_string() || f.get_ref<const std::string&>().empty())
                throwDataError(
                    at, "expected a picture file next to the asset file, got " + quoteJson(f));
            const std::string& written = f.get_ref<const std::string&>();
            // The path is taken relative to the asset file's folder, not the working directory:
            // "../art/a.png" written in data/list.json becomes art/a.png.
            const fs::path file = (fs::path(path).parent_path() / written).lexically_normal();
            std::error_code ec;
            std::string why;
            // The error_code overload keeps a failed lookup from throwing, so that it becomes a
            // reason in why like any other. Only a regular file goes on to pictureProblem, whose
            // empty answer means the picture can be used.
            if (!fs::is_regular_file(file, ec))
                why = ec && ec != std::errc::no_such_file_or_directory
                          ? "cannot be used (" + ec.message() + ")"
                          : "does not exist";
            else
                why = pictureProblem(file.string());
            if (why.empty()) {
                sprite.file = file.string();
            } else {
                DataError problem(
                    at, describeDataError(at, "picture file " + quoteText(written) + " of sprite " +
                                                  quoteText(sprite.name) + " " + why));
                // Without a handler the problem is fatal. With one, file stays empty and the
                // sprite is still added, so names that refer to it keep working.
                if (!missingPicture) throw problem;
                missingPicture(problem);  // the sprite stays, in its flat colour
            }
        }
        for (const auto& s : into.sprites)
            if (s.name == sprite.name)
                throwDataError({path, {}, place.field + ".name"},
                               "duplicate sprite " + quoteText(sprite.name));
        into.sprites.push_back(std::move(sprite));
    }
    i = 0;
    for (const auto& e : doc.value("animations", Json::array())) {
        const DataPlace place{path, {}, "animations[" + std::to_string(i++) + "]"};
        AnimationSet set;
        set.name = entryName(e, place);
        checkKeys(e, place, {"name", "clips"});
        // A controller without clips is accepted and stays empty.
        const Json clips = e.value("clips", Json::array());
        if (!clips.is_array())
            throwDataError({path, {}, place.field + ".clips"}, "expected an array of clips");
        int k = 0;
        for (const auto& c : clips) {
            const DataPlace at{path, {}, place.field + ".clips[" + std::to_string(k++) + "]"};
            AnimationClip clip = readAnimationClip(c, at);
            // Within one controller a trigger may have only one clip; the same trigger in
            // different controllers is fine, as set is new for each entry.
            if (set.clip(clip.trigger))
                throwDataError(at, "a second clip for the trigger " + quoteText(clip.trigger));
            set.clips.push_back(std::move(clip));
        }
        for (const auto& a : into.animations)
            if (a.name == set.name)
                throwDataError({path, {}, place.field + ".name"},
                               "duplicate animation controller " + quoteText(set.name));
        into.animations.push_back(std::move(set));
    }
}

// A folder that does not exist gives an empty list, not an error. Only .json files directly inside
// it are read; subfolders are not entered, and the extension must be in lower case.
AssetList readAssetFolder(const std::string& folder) {
    AssetList out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    std::vector<std::string> files;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path().string());
    // Directory order is unspecified, so sorting makes the order of the list, and which file a
    // duplicate name is blamed on, the same on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) readAssetFile(f, out);
    return out;
}

// Adds the sounds, then the sprites, then the animations, each in list order. The list is only
// read, so the caller can still use it afterwards.
void installAssets(const AssetList& assets, AssetStore& store) {
    for (const auto& s : assets.sounds) store.addClip(s);
    for (const auto& s : assets.sprites) store.addSprite(s);
    for (const auto& a : assets.animations) store.addAnimation(a);
}

}  // namespace mx
