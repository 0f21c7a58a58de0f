#include "bus_journey/PeopleControl.h"

namespace game {

void PeopleControl::OnEnable() {
    animator = gameObject()->GetComponentInChildren<platform::Animator>();
    startPos = transform().position();
}

}  // namespace game
