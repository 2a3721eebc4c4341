// Registration list of the ads, sharing and connectivity subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

void registerServicesBehaviours(ComponentRegistry& registry);

}  // namespace mx
