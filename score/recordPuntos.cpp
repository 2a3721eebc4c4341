// Nothing to do: the marker only describes itself (no fields, no operations).
#include "score/recordPuntos.h"

namespace mx {

void recordPuntos::describe(Describe<recordPuntos>&) {}

}  // namespace mx
