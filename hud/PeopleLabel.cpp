/*
 * Follows the visitor count's event and prints the total in full, so 12345 reads "12345" with no
 * shortening as for money.
 */
#include "hud/PeopleLabel.h"

#include "foundation/NewProfile.h"

namespace game {

void PeopleLabel::Listen(EventSubscription& subscription) {
    subscription.Listen(GameEventType::OnPeopleChange, this, &PeopleLabel::RefreshPeople);
}

void PeopleLabel::RefreshPeople(GameEventType, platform::Component*, const std::any&) { Redraw(); }

std::string PeopleLabel::TextOf(const NewProfile& profile) const { return std::to_string(profile.PeopletotaltCount()); }

}  // namespace game
