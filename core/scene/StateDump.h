// The state dump: a JSON picture of a running game (scene, clock, every object with its
// components' registered fields, the stored settings and the player record).
#pragma once

#include <string>

#include "core/object/Registry.h"

namespace mx {

class Engine;

/// The whole state, in this shape:
///   {"scene", "buildIndex", "frame", "time", "realTime", "timeScale", ["dataProblem",]
///    "objects": [{"id", "parent", "path", "name", "tag", "layer", "active",
///                 "activeInTree", "persistent", "position", "rotation", "scale",
///                 "components": [{"type", "id", "enabled", "fields": {...},
///                                 "state": {...} (types that show one)}]}],
///    "settings": {key: value}, "playerRecord": {"puntuacionJugador": n}}
/// Objects come in tree order (each root, then its children depth first). Position, rotation
/// (Euler degrees) and scale are world values. Field values are those of the component
/// registry; references read as the path of the object they name.
/// Keys keep this order, and fields their declaration order.
[[nodiscard]] nlohmann::ordered_json dumpState(Engine& engine);
/// dumpState as indented text, with short lists of numbers kept on one line.
[[nodiscard]] std::string formatStateDump(const nlohmann::ordered_json& dump);
/// Writes the dump to an output file (in place, see OutputFile), checking every byte reached
/// it (a full disk, a file-size limit, a target that is not a regular file). Returns the problem
/// ("cannot write \"x.json\": No space left on device"), or an empty text when the whole dump was
/// written.
[[nodiscard]] std::string writeStateDump(Engine& engine, const std::string& path);

}  // namespace mx
