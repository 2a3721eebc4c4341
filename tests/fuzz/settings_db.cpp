// Fuzz target: the bytes of a settings database. It is opened as the game opens its stored
// settings (an unusable file is moved aside), the walkthrough scene plays a few frames on it
// and dumps it, then a changed value is saved and must read back after a reopen.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/scene/Runner.h"
#include "platform/sqlite/SqliteSettings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace mx::fuzz {

namespace {
// Equal values, NaN equal to NaN (a stored NaN reads back as a NaN, not bit for bit).
bool same(const std::map<std::string, Settings::Value>& a,
          const std::map<std::string, Settings::Value>& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        const float* x = std::get_if<float>(&i->second);
        const float* y = std::get_if<float>(&j->second);
        if (x ? !(*x == *y || (std::isnan(*x) && std::isnan(*y))) : i->second != j->second)
            return false;
    }
    return true;
}
}  // namespace

int settingsDb(const std::uint8_t* data, std::size_t size) {
    const auto folder = freshScratch("settings");
    const std::string file = (folder / SqliteSettings::kFileName).string();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    std::ostringstream out, err;
    RunOptions o;
    o.root = bundledRoot();
    o.scene = "walkthrough";
    o.frames = kFuzzFrames;
    o.printLog = false;
    o.dataDir = folder.string();
    o.dumpFile = (folder / "end.json").string();
    RunServices services;
    services.settings = [&file](const std::string&, std::ostream& e) {
        return SqliteSettings::open(file, e);
    };
    (void)runHeadless(o, out, err, services);

    // Whatever the file held, a save that succeeds reads back whole.
    std::map<std::string, Settings::Value> saved;
    bool stored = false;
    {
        auto s = SqliteSettings::open(file, err);
        s->setInt("puntos1", 7);
        s->setString("username", "Brisko");
        stored = s->save();
        saved = s->values();
    }
    if (stored) {
        auto again = SqliteSettings::open(file, err);
        if (!same(again->values(), saved)) std::abort();
    }
    return 0;
}

}  // namespace mx::fuzz

MX_FUZZ_ENTRY(settingsDb)
