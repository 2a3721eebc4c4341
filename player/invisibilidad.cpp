// Registration of the empty behaviour.
#include "player/invisibilidad.h"

namespace mx {

void invisibilidad::describe(Describe<invisibilidad>&) {}

}  // namespace mx
