// Screenshots for the runner: a picture of the frame as drawn, saved as PNG. The desktop front
// end implements it with SDL (an off-screen software target for headless runs); without one
// nothing is drawn.
#pragma once

#include <string>

namespace mx {

class Engine;

class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    /// Draws the engine's current frame and writes it to `file` as PNG. False, with the reason
    /// in `error`, when it could not be written.
    virtual bool capture(Engine& engine, const std::string& file, std::string& error) = 0;
};

}  // namespace mx
