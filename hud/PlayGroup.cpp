/*
 * Alternates between a pause and a randomly chosen offer. ColdDownTick counts the pause and then
 * shows an offer, OfferTick counts the offer's time and then hides it, and each starts the other's
 * timer. Both count in remainingSeconds, so only one of them may run at a time. A boost halts the
 * cycle through StopColdShow and resumes it with StartColdDown, and a money reward goes straight
 * back to a fresh pause.
 */
#include "hud/PlayGroup.h"

#include <string>

#include "ads/AdsContr.h"
#include "hud/ADButton.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace game {

// Only prepares the offers; the cycle begins with OpenOrCloseAll(true).
void PlayGroup::OnStart() {
    remainingSeconds = coolDownSeconds;
    moneyReward = DrawReward();
    for (const auto& entry : adBtns) {
        platform::GameObject* offer = entry.get();
        if (!offer) continue;
        if (ADButton* boost = offer->GetComponent<ADButton>()) boost->SetIdle();
        offer->SetActive(false);
    }
    CloseCountDown();
}

void PlayGroup::OpenOrCloseAll(bool open) {
    gameObject()->SetActive(open);
    // Refilled on closing too, so a visit never inherits a half-spent pause.
    remainingSeconds = coolDownSeconds;
    if (open) {
        StartColdDown();
        return;
    }
    StopTimers();
    for (const auto& entry : adBtns) {
        platform::GameObject* offer = entry.get();
        ADButton* boost = offer ? offer->GetComponent<ADButton>() : nullptr;
        if (!boost) continue;
        boost->CancelCountDown();
        // CancelCountDown returns early for a boost that is not running, so the idle look is
        // restored separately.
        boost->ShowActive(false);
    }
}

// Both timers are stopped first: a boost's end or a reward arriving while
// the other timer runs would otherwise run two cycles at once.
void PlayGroup::StartColdDown() {
    StopTimers();
    // The first tick has no delay: with remainingSeconds at 3, ticks at about 0, 1 and 2 seconds
    // leave 2, 1 and 0, and the offer appears on the third. The counter is not set here, so
    // callers must have refilled it.
    InvokeRepeating(Names::kColdDownTick, [this] { ColdDownTick(); }, 0.f, Constants::kTickSeconds);
}

void PlayGroup::StartOfferTimer() {
    StopTimers();
    InvokeRepeating(Names::kOfferTick, [this] { OfferTick(); }, 0.f, Constants::kTickSeconds);
}

void PlayGroup::StopTimers() {
    CancelInvoke(Names::kColdDownTick);
    CancelInvoke(Names::kOfferTick);
}

// Called when a boost starts. The offer stays visible, and the counter is refilled now because the
// boost's end calls StartColdDown without setting it.
void PlayGroup::StopColdShow() {
    StopTimers();
    remainingSeconds = coolDownSeconds;
}

void PlayGroup::ColdDownTick() {
    if (--remainingSeconds > 0) return;
    CancelInvoke(Names::kColdDownTick);
    ShowRandomOffer();
    // The counter is used up at this point; without the refill the first offer tick would hide the
    // offer straight away.
    remainingSeconds = offerSeconds;
    StartOfferTimer();
}

void PlayGroup::OfferTick() {
    if (--remainingSeconds > 0) return;
    CancelInvoke(Names::kOfferTick);
    HideOffers();
    remainingSeconds = coolDownSeconds;
    StartColdDown();
}

void PlayGroup::ShowRandomOffer() {
    // With no offers to draw from, nothing is shown, but the caller's cycle keeps running.
    if (adBtns.empty()) return;
    const int chosen = platform::Random::Range(0, static_cast<int>(adBtns.size()));
    AdsContr* ads = AdsContr::INSTANCE.get();
    const bool ready = ads && ads->RewardedAdsIsReady();
    for (int i = 0; i < static_cast<int>(adBtns.size()); ++i) {
        platform::GameObject* offer = adBtns[static_cast<size_t>(i)].get();
        // If the chosen entry is the empty one, this round passes without an offer.
        if (!offer) continue;
        if (i != chosen) {
            offer->SetActive(false);
            continue;
        }
        // Shrunk before it is activated, so it does not flash at full size ahead of the pop.
        offer->transform().SetLocalScale(platform::Vector3(0.f));
        offer->SetActive(true);
        platform::Tweens::Scale(offer->transform(), 1.f, Constants::kPopSeconds).SetEase(platform::Ease::OutBack);
        // Clickability is decided anew at each showing, and inactive children are searched as
        // well.
        if (platform::Button* button = offer->GetComponentInChildren<platform::Button>(true)) button->interactable = ready;
    }
}

void PlayGroup::HideOffers() {
    for (const auto& entry : adBtns) {
        if (platform::GameObject* offer = entry.get()) offer->SetActive(false);
    }
}

void PlayGroup::AddMoneyInstance() {
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning("PlayGroup: no ads to show");
        return;
    }
    platform::Handle<PlayGroup> self = this;
    ads->ShowRewardedAd(AdsContr::RewardType::GetMoney, [self] {
        if (PlayGroup* group = self.get()) group->OnMoneyAdRewarded();
    });
}

void PlayGroup::OnMoneyAdRewarded() {
    if (Player* player = ParkLinks::Player()) player->GetMoneyInstance(moneyReward);
    // Drawn only after the old amount is paid, so the reward stays the same from one claim to the
    // next.
    moneyReward = DrawReward();
    // The list is filled in the scene and may be too short to hold this index.
    if (static_cast<size_t>(Constants::kMoneyOffer) < adBtns.size()) {
        if (platform::GameObject* offer = adBtns[Constants::kMoneyOffer].get()) offer->SetActive(false);
    }
    remainingSeconds = coolDownSeconds;
    StartColdDown();
}

void PlayGroup::ShowCountDown(int n) {
    if (platform::Text* text = countTxt.get()) text->text = std::to_string(n);
    platform::GameObject* badge = countDown.get();
    if (!badge) return;
    badge->SetActive(true);
    // Calls can come faster than the badge settles, and an older scale tween would pull against
    // the new one.
    platform::Tweens::Kill(badge->transform());
    platform::Transform* t = &badge->transform();
    platform::Handle<platform::GameObject> held = badge;
    // The badge swells first and shrinks back to normal size only when that is done; the handle
    // covers its loss in between.
    platform::Tweens::Scale(*t, Constants::kBadgeUp, Constants::kBadgeUpSeconds)
        .SetEase(platform::Ease::Linear)
        .OnComplete([held] {
            if (platform::GameObject* b = held.get()) {
                platform::Tweens::Scale(b->transform(), 1.f, Constants::kBadgeDownSeconds).SetEase(platform::Ease::OutSine);
            }
        });
}

void PlayGroup::CloseCountDown() {
    if (platform::GameObject* badge = countDown.get()) badge->SetActive(false);
}

int PlayGroup::DrawReward() {
    // The draw counts steps, so the reward is a whole multiple of the step: with a step of 50, a
    // draw of 7 would pay 350.
    return platform::Random::Range(Constants::kRewardMin, Constants::kRewardMax) * Constants::kRewardStep;
}

}  // namespace game
