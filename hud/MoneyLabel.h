#pragma once
// Keeps the player's money on screen as the money text ("12.3k"), redrawn from
// the profile each time the money changes.
#include <any>
#include <string>

#include "foundation/GameEventType.h"
#include "hud/ProfileLabel.h"

namespace game {

class MoneyLabel : public ProfileLabel {
public:
    MoneyLabel() : ProfileLabel("MoneyLabel") {}

    // Event listener; ignores its arguments and redraws from the profile.
    void RefreshMoney(GameEventType id, platform::Component* sender, const std::any& payload);

protected:
    void Listen(EventSubscription& subscription) override;
    std::string TextOf(const NewProfile& profile) const override;
};

}  // namespace game
