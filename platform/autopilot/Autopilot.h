// A player of the game's own for demos and tests: it steers toward pickups (beer among them)
// and away from crowds of viruses, turns to face the nearest virus in its line and fires at
// it. It reads the scene as a player reads the screen (positions and tags) and plays through
// the same input a person uses, so what it does is recorded and replayed like any session.
// It draws no random numbers, so the game's own chances are untouched.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Math.h"

namespace mx {

class Engine;
class InputSink;

class Autopilot {
public:
    /// Virus within this distance push the player away.
    float crowdRadius = 3.0f;
    /// A virus this far ahead, and within `lineHeight` up or down, is fired at.
    float range = 9.0f;
    float lineHeight = 1.2f;

    /// Decides this frame's input and writes what changed to `sink`.
    void drive(Engine& engine, InputSink& sink);

    /// The last axes chosen.
    [[nodiscard]] Vec2 steering() const { return steer_; }

private:
    void setButton(const std::string& name, bool on, InputSink& sink);

    Vec2 steer_{0, 0};
    std::map<std::string, bool> held_;
    std::int64_t frames_ = 0;
};

}  // namespace mx
