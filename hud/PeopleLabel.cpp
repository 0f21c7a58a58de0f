#include "hud/PeopleLabel.h"

#include <string>

#include "foundation/EventManager.h"
#include "foundation/NewProfile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void PeopleLabel::OnCreate() {
    if (!txt) txt = gameObject()->GetComponent<platform::Text>();
    if (!txt) platform::Log::Warning("PeopleLabel: txt is null on " + gameObject()->name());
    if (EventManager* bus = EventManager::Instance()) {
        bus->AddGameEventListener(GameEventType::OnPeopleChange, GameEventHandler(this, &PeopleLabel::RefreshPeople));
    }
    RefreshPeople(GameEventType::OnPeopleChange, this, {});
}

void PeopleLabel::OnDestroy() {
    // At shutdown the bus may already be gone.
    if (EventManager* bus = EventManager::Existing()) {
        bus->RemoveGameEvent(GameEventType::OnPeopleChange, GameEventHandler(this, &PeopleLabel::RefreshPeople));
    }
}

void PeopleLabel::RefreshPeople(GameEventType, platform::Component*, const std::any&) {
    platform::Text* text = txt.get();
    NewProfile* profile = NewProfile::Instance();
    if (!text || !profile) return;
    text->text = std::to_string(profile->PeopletotaltCount());
}

}  // namespace game
