// Set-up fault notes of the world behaviours.
#include "world/avisos.h"

#include <iostream>

#include "core/object/Component.h"
#include "core/object/SceneObject.h"

namespace mx {

void avisar(const Component& c, const std::string& problem) {
    std::cerr << c.typeName() << " on '" << c.object().path() << "': " << problem << "\n";
}

}  // namespace mx
