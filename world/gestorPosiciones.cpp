// Registry description of gestorPosiciones.
#include "world/gestorPosiciones.h"

namespace mx {

void gestorPosiciones::describe(Describe<gestorPosiciones>& d) { describeComun(d); }

}  // namespace mx
