// Fuzz target: a whole data folder (build list, scenes, templates, assets) packed into one
// input (see unpackDataFolder). It is read, checked and installed as a run does, the first scene
// plays a few frames, and `morbelix --check` reads it too.
#include <sstream>

#include "core/scene/GameData.h"
#include "core/scene/Runner.h"
#include "tests/fuzz/FuzzSupport.h"

namespace mx::fuzz {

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
    return 0;
}

}  // namespace mx::fuzz

MX_FUZZ_ENTRY(sceneData)
