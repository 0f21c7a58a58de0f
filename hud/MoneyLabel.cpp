#include "hud/MoneyLabel.h"

#include "foundation/EventManager.h"
#include "foundation/GameConfig.h"
#include "foundation/NewProfile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void MoneyLabel::OnCreate() {
    if (!txt) txt = gameObject()->GetComponent<platform::Text>();
    if (!txt) platform::Log::Warning("MoneyLabel: txt is null on " + gameObject()->name());
    if (EventManager* bus = EventManager::Instance()) {
        bus->AddGameEventListener(GameEventType::OnMoneyChange, GameEventHandler(this, &MoneyLabel::RefreshMoney));
    }
    RefreshMoney(GameEventType::OnMoneyChange, this, {});
}

void MoneyLabel::OnDestroy() {
    // At shutdown the bus may already be gone.
    if (EventManager* bus = EventManager::Existing()) {
        bus->RemoveGameEvent(GameEventType::OnMoneyChange, GameEventHandler(this, &MoneyLabel::RefreshMoney));
    }
}

void MoneyLabel::RefreshMoney(GameEventType, platform::Component*, const std::any&) {
    platform::Text* text = txt.get();
    NewProfile* profile = NewProfile::Instance();
    if (!text || !profile) return;
    text->text = GameConfig::FormatNumber(profile->Money());
}

}  // namespace game
