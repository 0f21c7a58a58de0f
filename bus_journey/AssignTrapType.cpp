/*
 * Finds the obstacle marker by searching upward from the hit object.
 */
#include "bus_journey/AssignTrapType.h"

namespace game {

AssignTrapType* AssignTrapType::Of(const platform::GameObject& hit) { return hit.GetComponentInParent<AssignTrapType>(); }

}  // namespace game
