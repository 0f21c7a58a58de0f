/*
 * Supplies what sets this label apart, the event it follows and the text it draws; the event's
 * arguments are not needed, as the profile holds the amount.
 */
#include "hud/MoneyLabel.h"

#include "foundation/GameConfig.h"
#include "foundation/NewProfile.h"

namespace game {

void MoneyLabel::Listen(EventSubscription& subscription) {
    subscription.Listen(GameEventType::OnMoneyChange, this, &MoneyLabel::RefreshMoney);
}

void MoneyLabel::RefreshMoney(GameEventType, platform::Component*, const std::any&) { Redraw(); }

std::string MoneyLabel::TextOf(const NewProfile& profile) const { return GameConfig::FormatNumber(profile.Money()); }

}  // namespace game
