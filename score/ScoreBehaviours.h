// Registration list of the score and ranking subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

void registerScoreBehaviours(ComponentRegistry& registry);

}  // namespace mx
