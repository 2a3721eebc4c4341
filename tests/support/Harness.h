// Test harness: an engine with scripted services and every registered component, stepped
// frame by frame, with the log lines and trace events at hand.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"

namespace mx::test {

class World {
public:
    World();

    Engine engine;
    [[nodiscard]] ScriptedPlatform& platform();
    [[nodiscard]] ScriptedAds& ads();
    [[nodiscard]] MemorySettings& settings();

    /// Runs `n` frames of `dt` seconds.
    void frames(int n, float dt = 1.0f / 60.0f);
    /// Runs whole frames of `dt` until at least `seconds` more of real time have passed.
    void run(float seconds, float dt = 1.0f / 60.0f);

    /// A new scene object (woken at the next frame, or by engine.loadTree).
    SceneObject& object(const std::string& name, SceneObject* parent = nullptr);

    /// Log lines so far, and the events of one kind.
    [[nodiscard]] std::vector<std::string> lines() const;
    [[nodiscard]] std::vector<TraceEvent> events(std::string_view kind) const;
    /// How many log lines equal `line`.
    [[nodiscard]] int count(const std::string& line) const;
};

}  // namespace mx::test
