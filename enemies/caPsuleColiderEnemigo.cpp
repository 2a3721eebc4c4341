// The empty enemy holder has no logic beyond its header.
#include "enemies/caPsuleColiderEnemigo.h"
