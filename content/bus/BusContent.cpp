/*
 * Registers the bus journey's content in one call, controllers first, because the bus builder
 * loads the door controller by its path.
 */
#include "content/bus/BusContent.h"

#include "content/bus/BusAnimations.h"
#include "content/bus/BusTemplates.h"
#include "content/bus/EndPanels.h"
#include "content/bus/PassengerTemplates.h"
#include "content/bus/RoadTemplates.h"

namespace content::bus {

void RegisterBusContent() {
    RegisterBusAnimations();
    RegisterRoads();
    RegisterBuses();
    RegisterBusPictures();
    RegisterPassengers();
}

}  // namespace content::bus
