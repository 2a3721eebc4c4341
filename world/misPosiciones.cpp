// Registry description of misPosiciones.
#include "world/misPosiciones.h"

namespace mx {

void misPosiciones::describe(Describe<misPosiciones>& d) { describeComun(d); }

}  // namespace mx
