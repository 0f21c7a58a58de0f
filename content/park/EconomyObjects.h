#pragma once
// The park's economy objects: the unlock pads' and staff posts' dressing, the
// staff figure and the hint marker templates, and the staff hire pop-up.
#include "platform/core/GameObject.h"

namespace game {
class SlotStaff;
class UnlockRegion;
}  // namespace game

namespace content::park {

// Templates and the fill material; before the park is built.
void RegisterEconomyTemplates();
// Trigger, cost text, ring and effect of a pad standing under a queue's root.
void DressUnlockPad(game::UnlockRegion& pad, platform::Transform& queueRoot);
// Trigger and mark of a post, with the place its figure will stand.
void DressStaffPost(game::SlotStaff& post, platform::Transform& queueRoot);
// The pop-ups under the panel root of "Main".
void BuildEconomyPanels();

}  // namespace content::park
