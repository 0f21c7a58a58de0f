#pragma once
// Keeps the player's money on screen as the money text ("12.3k"), redrawn from
// the profile each time the money changes.
#include <any>

#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace game {

class MoneyLabel : public platform::Component {
public:
    // Set in the scene; a label built without it uses a Text on its own object.
    platform::Handle<platform::Text> txt;

    void OnCreate() override;
    void OnDestroy() override;

    // Event listener; ignores its arguments and redraws from the profile.
    void RefreshMoney(GameEventType id, platform::Component* sender, const std::any& payload);
};

}  // namespace game
