// Registration of the layer-mask holder.
#include "player/layerMask.h"

namespace mx {

void layerMask::describe(Describe<layerMask>& d) { d.field("mascara", &layerMask::mascara); }

}  // namespace mx
