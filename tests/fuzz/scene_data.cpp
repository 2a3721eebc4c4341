// Fuzz target: a whole data folder (build list, scenes, templates, assets and their picture
// files) packed into one input (see unpackDataFolder). It is read, checked and installed as a
// run does, the first scene plays a few frames, and `morbelix --check` reads it too. Then every
// picture the asset files accept is decoded as the renderer decodes it, and the first sounds
// are synthesised as the desktop's sound does.
#include <algorithm>
#include <sstream>

#include "core/scene/AssetFiles.h"
#include "core/scene/DataError.h"
#include "core/scene/GameData.h"
#include "core/scene/Runner.h"
#include "platform/sdl/PictureFile.h"
#include "platform/sdl/Synth.h"
#include "tests/fuzz/FuzzSupport.h"

namespace mx::fuzz {

namespace {

// Pictures are decoded at most this many pixels a side (the renderer's size limit is far
// larger; the decoder's work for a size is the same kind), sounds made at a low rate.
constexpr int kFuzzPictureSide = 256;
constexpr int kFuzzSoundRate = 8000;
constexpr std::size_t kFuzzSounds = 8;

void decodeAssets(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::string> files;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    AssetList assets;
    for (const auto& f : files) {
        AssetList one = assets;
        try {
            readAssetFile(f, one, [](const DataError&) {});
            assets = std::move(one);
        } catch (const LoadError&) {
        }
    }
    for (const Sprite& s : assets.sprites) {
        if (s.file.empty()) continue;
        std::string why;
        (void)readPictureFile(s.file, std::clamp(s.width, 1, kFuzzPictureSide),
                              std::clamp(s.height, 1, kFuzzPictureSide), why);
    }
    for (std::size_t i = 0; i < assets.sounds.size() && i < kFuzzSounds; ++i)
        (void)synthesise(assets.sounds[i], kFuzzSoundRate);
}

}  // namespace

int sceneData(const std::uint8_t* data, std::size_t size) {
    const auto root = freshScratch("data");
    unpackDataFolder({reinterpret_cast<const char*>(data), size}, root);
    std::ostringstream out, err;
    RunOptions o;
    o.root = root.string();
    o.frames = kFuzzFrames;
    o.printLog = false;
    o.dumpFile = (root / "end.json").string();
    (void)runHeadless(o, out, err);
    (void)checkGameData(o.root, err, out);
    decodeAssets(root / "assets");
    return 0;
}

}  // namespace mx::fuzz

MX_FUZZ_ENTRY(sceneData)
