#pragma once
// Keeps the park's visitor count on screen as a plain number, redrawn from the
// profile each time the count changes.
#include <any>

#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace game {

class PeopleLabel : public platform::Component {
public:
    // Set in the scene; a label built without it uses a Text on its own object.
    platform::Handle<platform::Text> txt;

    void OnCreate() override;
    void OnDestroy() override;

    // Event listener; ignores its arguments and redraws from the profile.
    void RefreshPeople(GameEventType id, platform::Component* sender, const std::any& payload);
};

}  // namespace game
