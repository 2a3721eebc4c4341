// What the two friendly characters share: the bar that shows their health.
#pragma once

#include "core/object/Handle.h"
#include "core/ui/Widgets.h"

namespace mx {

class Engine;

/// The Image of the child "barraSalud" of the active object "CanvasDumak", or empty.
[[nodiscard]] Handle<Image> dumakBar(const Engine& engine);
/// Shows `salud` (0 to 100) as the bar's fill.
void drawDumakBar(const Handle<Image>& bar, float salud);

}  // namespace mx
