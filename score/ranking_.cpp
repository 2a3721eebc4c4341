// Nothing to do: the marker only describes itself (no fields, no operations).
#include "score/ranking_.h"

namespace mx {

void ranking_::describe(Describe<ranking_>&) {}

}  // namespace mx
