#include "bus_journey/CarKeepForward.h"
