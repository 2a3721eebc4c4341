// The animator holder has no logic beyond its header.
#include "enemies/bromwelScript.h"
