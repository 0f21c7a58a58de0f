/*
 * Switches the panel between its three layers and drives the fill bar. ShowBalloon opens on the
 * button layer, StartBalloonGame moves to the game layer and ShowEnd to the end layer; each of
 * them sets all three, so the order of calls does not matter to the layers. PlayBalloon and Fill
 * share fillTween_, and the later call stops the earlier movement. Quit and the ad reward only
 * post events; the panel itself goes away when HideBalloon is called.
 */
#include "hud/BalloonGroupPannel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdsContr.h"
#include "foundation/EventManager.h"
#include "foundation/FoundationNames.h"
#include "foundation/NewSoundManager.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

void BalloonGroupPannel::OnCreate() {
    SetLabels();
    if (!opening_) HideBalloon();
}

// Also at every showing: a panel built by hand gets its references after its creation step.
void BalloonGroupPannel::SetLabels() {
    std::string label = Names::kRewardPrefix + std::to_string(rewardCount);
    if (platform::Text* t = _adtxt1.get()) t->text = label;
    if (platform::Text* t = _adtxt2.get()) t->text = label;
}

void BalloonGroupPannel::ShowBalloon() {
    SetLabels();
    Show(btnLayer, true);
    SetReady(adBtn);
    Show(gameLayer, false);
    Show(endLayer, false);
    opening_ = true;  // a first activation runs the creation step, which must not hide it again
    gameObject()->SetActive(true);
    opening_ = false;
}

void BalloonGroupPannel::HideBalloon() {
    // A tip still due would show on the next opening's button layer.
    CancelInvoke(Names::kTipCall);
    // Otherwise the tween would go on writing to the bar of a hidden panel.
    fillTween_.Kill();
    gameObject()->SetActive(false);
}

float BalloonGroupPannel::FillFor(int n) const {
    // A capacity of zero or less cannot be divided by, so any balloon at all counts as full.
    if (fillMax <= 0) return n > 0 ? Constants::kFull : Constants::kEmpty;
    // The casts keep the fraction: 5 of 20 gives 0.25, where integer division would give 0. A
    // count above the capacity, such as 30 of 20, is held at 1.
    return std::clamp(static_cast<float>(n) / static_cast<float>(fillMax), Constants::kEmpty, Constants::kFull);
}

// Sets the bar at once. A tween left running would overwrite the new amount on its next step.
void BalloonGroupPannel::PlayBalloon(int n) {
    fillTween_.Kill();
    if (platform::Image* bar = imgbar.get()) bar->SetFillAmount(FillFor(n));
}

void BalloonGroupPannel::Fill(int n) {
    fillTween_.Kill();  // two fills at once would fight over the bar
    platform::Image* bar = imgbar.get();
    if (!bar) return;
    float from = bar->fillAmount();
    float to = FillFor(n);
    // The time follows from the distance, starting at what the bar shows now, so an interrupted
    // fill goes on without a jump. From 0.25 to 0.75 at a speed of 0.5 takes 1 second; no
    // distance, or a speed of zero or less, gives 0 and the bar is set directly.
    float seconds = fillSpeed > 0.f ? std::abs(to - from) / fillSpeed : 0.f;
    if (seconds <= 0.f) {
        bar->SetFillAmount(to);
        return;
    }
    platform::Handle<platform::Image> target(bar);
    fillTween_ = platform::Tweens::Float(from, to, seconds, [target](float v) {
                     if (platform::Image* b = target.get()) b->SetFillAmount(v);
                 })
                     .SetEase(platform::Ease::Linear)  // at fillSpeed all the way
                     .SetTarget(gameObject());
}

void BalloonGroupPannel::ShowEnd() {
    Show(btnLayer, false);
    Show(gameLayer, false);
    Show(endLayer, true);
    SetReady(endGameAdBtn);
}

void BalloonGroupPannel::ClickPlayBalloonBtn() {
    Post(GameEventType::PlayBalloonGame);
    StartBalloonGame();
}

void BalloonGroupPannel::ClickAdBalloonBtn() {
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning("BalloonGroupPannel: no ads to show");
        return;
    }
    // The reward may arrive after the panel is gone; the handle then yields null and nothing is
    // posted.
    platform::Handle<BalloonGroupPannel> self(this);
    ads->ShowRewardedAd(AdsContr::RewardType::GetItem, [self] {
        if (BalloonGroupPannel* panel = self.get()) panel->OnBalloonAdRewarded();
    });
}

void BalloonGroupPannel::Quit() { Post(GameEventType::EndBalloonGame); }

void BalloonGroupPannel::OnBalloonAdRewarded() {
    // The payload is rewardCount, the number the labels promise. It is posted before Quit, so the
    // balloons are announced ahead of the end of the game.
    if (EventManager* bus = EventManager::Instance()) bus->PostNotifications(GameEventType::OnBalloonAdd, this, rewardCount);
    if (NewSoundManager* sounds = NewSoundManager::Instance()) {
        sounds->PlayAudioSFX(SoundNames::unlocked, Constants::kRewardVolume);
    }
    Quit();
}

void BalloonGroupPannel::StartBalloonGame() {
    Show(gameTip, false);
    Show(btnLayer, false);
    Show(gameLayer, true);
    Show(endLayer, false);
    // Starting again within the delay replaces the pending tip, so it is timed from the latest
    // start.
    CancelInvoke(Names::kTipCall);
    InvokeUnscaled(Names::kTipCall, [this] { ShowGameTip(); }, Constants::kTipDelay);
}

void BalloonGroupPannel::ShowGameTip() { Show(gameTip, true); }

void BalloonGroupPannel::Post(GameEventType id) {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotifications(id, this);
}

void BalloonGroupPannel::Show(const platform::Handle<platform::GameObject>& layer, bool shown) {
    if (platform::GameObject* go = layer.get()) go->SetActive(shown);
}

void BalloonGroupPannel::SetReady(const platform::Handle<platform::Button>& button) {
    AdsContr* ads = AdsContr::INSTANCE.get();
    // Without an ads controller the button stays unclickable.
    if (platform::Button* b = button.get()) b->interactable = ads && ads->RewardedAdsIsReady();
}

}  // namespace game
