// A whole level in one picture, zoomed out, with each object's name written where it stands: for
// designing levels and reviewing them (`morbelix --overview LEVEL FILE`).
#pragma once

#include <string>

namespace mx {

class Engine;
class ImageEncoder;

struct OverviewOptions {
    /// Pixels per world unit (a 100-pixel sprite is one unit); lowered for a strip so wide that
    /// the picture would pass kMaxWidth pixels.
    float pixelsPerUnit = 40;
    static constexpr int kMaxWidth = 8000;
    /// A long level is drawn as strips this many world units wide, one under the other.
    static constexpr float kStripUnits = 60;
    /// Height of the names' letters, pixels.
    int labelPixels = 13;
};

/// Draws the scene the engine holds as it stands, in strips of at most kStripUnits from left to
/// right, one under the other, each headed by the stretch of x it shows: every world sprite and
/// world canvas of the objects active now (the screen's canvas, the HUD, is left out), the sensor
/// zones as tinted boxes, and the name of each placed object (a root, or an object below one that
/// carries a behaviour or a collider and stands apart from its parent; not the player's own parts)
/// by it, names set apart so that they do not overlap; inactive objects' names in grey. Objects
/// with no place in the world (managers such as the waves) are listed along the bottom. Writes it
/// as PNG to `file`. False, with `error` set, when the scene shows nothing or the picture cannot be
/// made or written.
[[nodiscard]] bool writeOverview(Engine& engine, ImageEncoder& encoder, const std::string& file,
                                 std::string& error, const OverviewOptions& options = {});

}  // namespace mx
