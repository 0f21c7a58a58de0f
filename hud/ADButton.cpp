/*
 * Runs one rewarded boost from click to end. ClickIcon asks for an ad, its reward callback enters
 * OnBoostRewarded, and BoostTick then takes one off remainingSeconds each second until it hides
 * the object. The panel's offer timers are stopped when the boost starts and its pause is started
 * again after the last tick.
 */
#include "hud/ADButton.h"

#include <cstdio>

#include "ads/AdsContr.h"
#include "foundation/EventManager.h"
#include "foundation/GameConfig.h"
#include "hud/PlayGroup.h"
#include "platform/core/Log.h"

namespace game {

void ADButton::OnCreate() { SetIdle(); }

void ADButton::SetIdle() {
    // ShowActive(false) makes the button clickable, so the ad check has to come after it to have
    // the last word.
    ShowActive(false);
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (platform::Button* b = button.get()) b->interactable = ads && ads->RewardedAdsIsReady();
}

void ADButton::ClickIcon() {
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning("ADButton: no ads to show");
        return;
    }
    platform::Handle<ADButton> self = this;
    ads->ShowRewardedAd(AdsContr::RewardType::GetSpeed, [self] {
        if (ADButton* b = self.get()) b->OnBoostRewarded();
    });
}

void ADButton::OnBoostRewarded() {
    if (running()) return;  // a late second reward does not stack the boost
    OnBoostStart();
    ShowActive(true);
    // The first tick comes a full second later: a boost of 3 seconds shows 0:03, 0:02 and 0:01,
    // and ends on the third tick.
    remainingSeconds = GameConfig::boostSeconds;
    RefreshTime();
    CancelInvoke(Names::kTick);
    InvokeRepeating(Names::kTick, [this] { BoostTick(); }, Constants::kTickSeconds, Constants::kTickSeconds);
    if (PlayGroup* panel = Panel()) panel->StopColdShow();
}

void ADButton::BoostTick() {
    --remainingSeconds;
    RefreshTime();
    if (remainingSeconds > 0) return;
    CancelInvoke(Names::kTick);
    ShowActive(false);
    OnBoostEnd();
    gameObject()->SetActive(false);
    if (PlayGroup* panel = Panel()) panel->StartColdDown();
}

void ADButton::ShowActive(bool active) {
    if (platform::GameObject* icon = adIcon.get()) icon->SetActive(!active);
    if (platform::Text* text = timeTxt.get()) text->gameObject()->SetActive(active);
    if (platform::Button* b = button.get()) b->interactable = !active;
}

void ADButton::CancelCountDown() {
    // Read before the cancel, because running() also asks whether the tick is scheduled;
    // afterwards it would be false and the end event would be lost.
    const bool wasRunning = running();
    CancelInvoke(Names::kTick);
    if (!wasRunning) return;
    remainingSeconds = 0;
    ShowActive(false);
    OnBoostEnd();
}

void ADButton::RefreshTime() {
    platform::Text* text = timeTxt.get();
    if (!text) return;
    const int shown = remainingSeconds > 0 ? remainingSeconds : 0;
    char label[16];
    // Seconds are padded to two digits: 125 gives "2:05".
    std::snprintf(label, sizeof label, "%d:%02d", shown / Constants::kSecondsPerMinute, shown % Constants::kSecondsPerMinute);
    text->text = label;
}

void ADButton::Post(GameEventType id) {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotifications(id, this);
}

PlayGroup* ADButton::Panel() const { return gameObject()->GetComponentInParent<PlayGroup>(); }

}  // namespace game
