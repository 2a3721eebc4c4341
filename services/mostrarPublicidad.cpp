// Registration of the empty advert behaviour.
#include "services/mostrarPublicidad.h"

namespace mx {

void mostrarPublicidad::describe(Describe<mostrarPublicidad>&) {}

}  // namespace mx
