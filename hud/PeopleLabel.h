#pragma once
// Keeps the park's visitor count on screen as a plain number, redrawn from the
// profile each time the count changes.
#include <any>
#include <string>

#include "foundation/GameEventType.h"
#include "hud/ProfileLabel.h"

namespace game {

class PeopleLabel : public ProfileLabel {
public:
    PeopleLabel() : ProfileLabel("PeopleLabel") {}

    // Event listener; ignores its arguments and redraws from the profile.
    void RefreshPeople(GameEventType id, platform::Component* sender, const std::any& payload);

protected:
    void Listen(EventSubscription& subscription) override;
    std::string TextOf(const NewProfile& profile) const override;
};

}  // namespace game
