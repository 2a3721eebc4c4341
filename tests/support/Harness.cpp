// Test harness set-up.
#include "tests/support/Harness.h"

#include <algorithm>
#include <cmath>

#include "game/Behaviours.h"

namespace mx::test {

// Sets up an engine for tests: the constructor registers the components and installs three
// scripted services, which the accessors cast back to their concrete types. Stepping goes through
// frames, and the log queries read the engine's trace.
World::World() {
    registerAll(ComponentRegistry::global());
    engine.setPlatform(std::make_unique<ScriptedPlatform>());
    engine.setAds(std::make_unique<ScriptedAds>());
    engine.setSettings(std::make_unique<MemorySettings>());
}

// These casts are unchecked, so they hold only while the engine keeps the services installed by
// the constructor.
ScriptedPlatform& World::platform() { return static_cast<ScriptedPlatform&>(engine.platform()); }
ScriptedAds& World::ads() { return static_cast<ScriptedAds&>(engine.ads()); }
MemorySettings& World::settings() { return static_cast<MemorySettings&>(engine.settings()); }

void World::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
}

void World::run(float seconds, float dt) {
    // The small subtraction absorbs rounding: a quotient a hair above 18 still gives 18 frames,
    // not 19.
    const int n = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    frames(n, dt);
}

SceneObject& World::object(const std::string& name, SceneObject* parent) {
    return engine.createObject(name, parent);
}

std::vector<std::string> World::lines() const { return engine.trace().lines(); }

std::vector<TraceEvent> World::events(std::string_view kind) const {
    return engine.trace().ofKind(kind);
}

int World::count(const std::string& line) const {
    const auto l = lines();
    return static_cast<int>(std::count(l.begin(), l.end(), line));
}

}  // namespace mx::test
