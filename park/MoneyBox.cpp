/*
 * Draws an amount and starts a countdown whenever the box is activated, and hands both box and
 * amount to the pop-up when the player touches it. The touch stops the countdown, so the box waits
 * until Continue resumes it or Cancel hides it. When time runs out, the park hides the box and
 * books its next appearance.
 */
#include "park/MoneyBox.h"

#include "foundation/GAMEManager.h"
#include "foundation/RegistryLinks.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace game {

void MoneyBox::OnEnable() {
    // The integer range leaves out its end, so offers run from 7000 to 14900 in steps of 100.
    value = platform::Random::Range(Constants::kValueMin, Constants::kValueEnd) * Constants::kValueStep;
    timeLeft = Constants::kLifetime;
    StartTick();
}

// A hidden box has nothing to count down.
void MoneyBox::OnDisable() { CancelInvoke(Names::kTick); }

void MoneyBox::StartTick() {
    CancelInvoke(Names::kTick);  // never two countdowns at once
    InvokeRepeating(Names::kTick, [this] { MoneyBoxTick(); }, 0.f, Constants::kTick);
}

void MoneyBox::MoneyBoxTick() {
    --timeLeft;
    if (timeLeft > 0) return;
    CancelInvoke(Names::kTick);
    HideItem();
}

void MoneyBox::OnTriggerEnter(platform::Collider* other) {
    if (!other || !other->gameObject()->GetComponent<Player>()) return;
    CancelInvoke(Names::kTick);
    MainScene* ui = RegistryLinks::PanelRoot();
    if (!ui) {
        platform::Log::Warning("MoneyBox: no panel root to open the money pop-up");
        return;
    }
    platform::Log::Info("money box: offers " + std::to_string(value));
    ui->ShowMoneyPop(this, value);
}

void MoneyBox::HideItem() {
    if (game::Park* park = ParkLinks::Park()) {
        park->ToShowMoney();
    } else {
        gameObject()->SetActive(false);
    }
}

// Goes on from the remaining timeLeft; only OnEnable refills it.
void MoneyBox::Continue() { StartTick(); }

void MoneyBox::Cancel() {
    CancelInvoke(Names::kTick);
    gameObject()->SetActive(false);
}

}  // namespace game
