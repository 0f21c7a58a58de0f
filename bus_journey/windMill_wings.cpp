#include "bus_journey/windMill_wings.h"
