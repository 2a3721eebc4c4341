// The part of the world the screen shows, and where that view comes from each frame. The UI
// canvas and the screen share one frame of reference: 1920 by 1080 canvas units around [0, 0],
// y up, the phone's 16:9 landscape view.
#pragma once

#include "core/Math.h"

namespace mx {

class Engine;

inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;
/// The physics layer of the screen's canvases: a UI element whose root object is on it is drawn
/// on the screen; one under any other root sits in the world around its object (a virus's
/// health bar), at kPixelsPerUnit canvas units per world unit.
inline constexpr int kUiLayer = 5;
/// Sprite pixels per world unit: a 100-pixel sprite is one unit across.
inline constexpr float kPixelsPerUnit = 100;

/// An orthographic view of the world with the canvas's aspect.
struct WorldView {
    Vec2 centre{0, 0};
    float halfHeight = 5;  ///< world units from the centre to the top edge (orthographic size)

    [[nodiscard]] float canvasPerUnit() const { return kCanvasHeight / (2 * halfHeight); }
    [[nodiscard]] Vec2 canvasFromWorld(Vec2 world) const {
        return (world - centre) * canvasPerUnit();
    }
    [[nodiscard]] Vec2 worldFromCanvas(Vec2 canvas) const {
        return centre + canvas / canvasPerUnit();
    }
};

/// Where the view comes from. The front end asks once per drawn frame.
class ViewSource {
public:
    virtual ~ViewSource() = default;
    [[nodiscard]] virtual WorldView view(Engine& engine) = 0;
};

/// A view of fixed size that keeps the object tagged "Player" in its middle across, at the fixed
/// height `centreY` (the levels are one screen high), and stays where it was while there is no
/// player (between a death and the respawn the player may be inactive).
class FollowView final : public ViewSource {
public:
    float halfHeight = 5;
    float centreY = 0;
    [[nodiscard]] WorldView view(Engine& engine) override;

private:
    Vec2 last_{0, 0};
};

/// The scene's main camera (see core/media/Camera.h): its position and orthographic size, shaken by
/// its object's CameraNoise (and by any shake of the object itself); the player-following view
/// where the scene has no camera.
class CameraView final : public ViewSource {
public:
    /// Radians per second of the noise at frequency gain 1.
    static constexpr float kShakeRate = 25.0f;
    [[nodiscard]] WorldView view(Engine& engine) override;

private:
    FollowView fallback_;
};

}  // namespace mx
