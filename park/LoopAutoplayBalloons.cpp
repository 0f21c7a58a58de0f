/*
 * Plays the store's pumping game through a simulated finger, as a small state machine that Step
 * advances by one move per call. A shown panel turns Idle into Offered, the play tap leads to
 * Pumping, the end layer to Leaving, and once the panel is gone Finish returns to Idle and starts
 * a rest. The layers shown on later calls confirm or undo a phase, so a play tap without effect is
 * noticed and sent again.
 */
#include "park/LoopAutoplayBalloons.h"

#include <algorithm>

#include "bus_journey/JourneyAutoplay.h"
#include "hud/BalloonGroupPannel.h"
#include "park/BalloonStore.h"
#include "park/ExitRegion.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

// False for an empty handle, and also for a layer that is switched on itself while a parent is
// off.
bool Shown(const platform::Handle<platform::GameObject>& layer) {
    const platform::GameObject* go = layer.get();
    return go && go->activeInHierarchy();
}

bool OnTheExitPad() {
    platform::Engine* engine = platform::Engine::Current();
    ExitRegion* exit = engine ? engine->FindObjectOfType<ExitRegion>() : nullptr;
    return exit && exit->counting();
}

BalloonStore* Store() {
    platform::Engine* engine = platform::Engine::Current();
    return engine ? engine->FindObjectOfType<BalloonStore>() : nullptr;
}

}  // namespace

bool LoopAutoplayBalloons::Step(platform::ManualInput& finger, float now) {
    platform::Engine* engine = platform::Engine::Current();
    // Only a shown panel is found.
    BalloonGroupPannel* panel = engine ? engine->FindObjectOfType<BalloonGroupPannel>() : nullptr;
    if (!panel) {
        // The panel going away is the normal end of a game. Finish sets Idle, so this runs once
        // per game.
        if (phase_ != Phase::Idle) Finish(finger, now);
        return false;
    }
    if (phase_ == Phase::Idle) {
        if (now < restUntil_ || OnTheExitPad()) return false;  // the visit ends in a moment
        phase_ = Phase::Offered;
        since_ = startedAt_ = now;
        if (finger.buttonHeld()) finger.ReleaseButton();  // the walk's lean ends here
        BalloonStore* store = Store();
        // Balloons already racked are the baseline, so only later ones count for this game.
        lastRack_ = store ? store->RackSize() : 0;
        pumpedThisGame_ = 0;
    }
    // Counted from the offer: a play tap that keeps not taking sends it back to
    // the offer, which must not start the count again.
    if (now - startedAt_ > Tuning::kGiveUp) {
        platform::Log::Warning("autoplay: the balloon game did not end");
        // The drag on touch 0 has to end before the quit tap. If the end layer shows no such
        // button, Tap does nothing and Finish still starts the rest, so for 15 s Step leaves the
        // finger alone even with the panel open.
        Lift(finger);
        Tap(finger, BalloonGroupPannel::Names::kQuitButton, panel->endLayer.get());
        Finish(finger, now);
        return true;
    }
    // Runs before the switch: a balloon racked in the frame the end layer appears is counted while
    // the phase is still Pumping.
    CountRacked();
    switch (phase_) {
        case Phase::Offered:
            if (!Shown(panel->btnLayer)) {
                phase_ = Phase::Pumping;  // a game already under way
            } else if (now - since_ >= Tuning::kLook && Tap(finger, BalloonGroupPannel::Names::kPlayButton, panel->btnLayer.get())) {
                phase_ = Phase::Pumping;
            }
            return true;
        case Phase::Pumping:
            if (Shown(panel->btnLayer)) {
                phase_ = Phase::Offered;  // the tap did not take (something lay over the panel): again
                since_ = now;
            } else if (Shown(panel->endLayer)) {
                Lift(finger);
                phase_ = Phase::Leaving;
                since_ = now;
            } else if (Shown(panel->gameLayer)) {
                Pump(finger);
            }
            return true;
        case Phase::Leaving:
            // Repeats on each call after the 0.4 s look, until the panel is gone.
            if (now - since_ >= Tuning::kLook) Tap(finger, BalloonGroupPannel::Names::kQuitButton, panel->endLayer.get());
            return true;
        case Phase::Idle:
            return false;
    }
    return false;
}

// True means a tap was sent, not that the button reacted to it.
bool LoopAutoplayBalloons::Tap(platform::ManualInput& finger, const char* buttonName, platform::GameObject* layer) {
    if (!layer) return false;
    for (platform::Button* button : layer->GetComponentsInChildren<platform::Button>()) {
        platform::GameObject* go = button->gameObject();
        auto* rect = go->GetComponent<platform::RectTransform>();
        if (go->name() != buttonName || !rect || !go->activeInHierarchy()) continue;
        finger.MovePointer(rect->ScreenCentre(platform::Screen::size()));
        finger.Tap();
        return true;
    }
    return false;
}

// Down to the bottom, then up to the top: only the way up blows air.
void LoopAutoplayBalloons::Pump(platform::ManualInput& finger) {
    platform::Vector2 screen = platform::Screen::size();
    // A screen 1080 high gives min(520, 648) = 520 pixels, one 600 high gives 360. The stroke
    // starts at 0.75 of the height and spans at most 0.6, so the finger stays at or above 0.15.
    float stroke = std::min(Tuning::kStrokePixels, screen.y * Tuning::kStrokeShare);
    platform::Vector2 top(screen.x * 0.5f, screen.y * Tuning::kFingerAt);
    if (!touching_) {
        Say("pumping balloons at the store");
        finger.TouchDown(0, top);
        touching_ = true;
        strokeFrame_ = 0;
        return;
    }
    // The counter runs 0 to 19 and f folds it into a triangle: frame 5 gives 5, frame 10 gives 10
    // (the bottom), frame 15 gives 5 again, and frame 0 is back at the top.
    strokeFrame_ = (strokeFrame_ + 1) % (2 * Tuning::kStrokeFrames);
    int f = strokeFrame_ <= Tuning::kStrokeFrames ? strokeFrame_ : 2 * Tuning::kStrokeFrames - strokeFrame_;
    float down = stroke * static_cast<float>(f) / static_cast<float>(Tuning::kStrokeFrames);
    finger.TouchMove(0, top - platform::Vector2(0.f, down));
}

void LoopAutoplayBalloons::Say(const std::string& line) {
    report_.push_back(JourneyAutoplay::kReportPrefix + line);
    platform::Log::Info(report_.back());
}

void LoopAutoplayBalloons::Lift(platform::ManualInput& finger) {
    // The flag is cleared even if the input no longer holds the touch, so the next Pump starts
    // with a fresh TouchDown.
    if (touching_ && finger.IsTouching(0)) finger.TouchUp(0);
    touching_ = false;
}

void LoopAutoplayBalloons::CountRacked() {
    BalloonStore* store = Store();
    if (!store) return;
    int now = store->RackSize();
    // A visitor may take one in the same frame; the count only ever adds what appeared.
    for (int racked = lastRack_; phase_ == Phase::Pumping && racked < now; ++racked) {
        Say("balloon " + std::to_string(++pumpedThisGame_) + " racked");
    }
    // Updated in every phase, so changes outside Pumping are absorbed unreported. While pumping, 2
    // to 4 reports two balloons, 4 to 3 none, and a later 3 to 4 one.
    lastRack_ = now;
}

void LoopAutoplayBalloons::Finish(platform::ManualInput& finger, float now) {
    Lift(finger);
    // A game that ends while still Offered adds nothing to the total and reports nothing.
    if (phase_ == Phase::Pumping || phase_ == Phase::Leaving) {
        pumpedTotal_ += pumpedThisGame_;
        Say("pumped " + std::to_string(pumpedThisGame_) + " balloons");
    }
    phase_ = Phase::Idle;
    restUntil_ = now + Tuning::kRest;
}

}  // namespace game
