// Where the 16:9 canvas sits in a drawing target of any shape: as large as fits, centred, with
// black bars on the long sides (letterbox or pillarbox). Window points and pixels differ on
// high-DPI screens; pointScale is pixels per window point.
#pragma once

#include "core/Math.h"
#include "core/render/View.h"

namespace mx {

struct Viewport {
    float x = 0, y = 0, w = kCanvasWidth, h = kCanvasHeight;  ///< pixels of the target
    float pointScale = 1;

    /// The 16:9 view of a target of `width` by `height` pixels.
    static Viewport letterbox(int width, int height, float pointScale = 1);
    /// Pixels per canvas unit.
    [[nodiscard]] float scale() const { return w / kCanvasWidth; }
    /// Pixel position (y down) of a canvas point (y up), and back.
    [[nodiscard]] Vec2 pixelOf(Vec2 canvas) const {
        return {x + (canvas.x / kCanvasWidth + 0.5f) * w,
                y + (0.5f - canvas.y / kCanvasHeight) * h};
    }
    [[nodiscard]] Vec2 canvasOf(Vec2 pixel) const {
        return {((pixel.x - x) / w - 0.5f) * kCanvasWidth,
                (0.5f - (pixel.y - y) / h) * kCanvasHeight};
    }
    /// Canvas point of a window point (mouse positions).
    [[nodiscard]] Vec2 canvasOfPoint(Vec2 point) const { return canvasOf(point * pointScale); }
};

inline Viewport Viewport::letterbox(int width, int height, float pointScale) {
    Viewport v;
    v.pointScale = pointScale;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float aspect = kCanvasWidth / kCanvasHeight;
    if (W / H > aspect) {
        v.h = H;
        v.w = H * aspect;
    } else {
        v.w = W;
        v.h = W / aspect;
    }
    v.x = (W - v.w) / 2;
    v.y = (H - v.h) / 2;
    return v;
}

}  // namespace mx
