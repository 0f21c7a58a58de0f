/*
 * Turns vertical finger drags into handle movement and blows the upward part into the balloon on
 * the pump. Init and ContinueGame put a new balloon on and lead to pumping being set, the flag
 * OnFrame tests before it reads a touch. OnFrame gives Push the distance the handle really moved,
 * and Push passes it to the balloon with a callback for when it is full. That callback stops input
 * and hands the balloon to the store.
 */
#include "park/Pumper.h"

#include <algorithm>

#include "foundation/FoundationNames.h"
#include "foundation/NewSoundManager.h"
#include "park/Balloon.h"
#include "park/BalloonStore.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace game {

void Pumper::SetBalloon(std::shared_ptr<platform::Prefab> balloon, BalloonStore* owner) {
    balloonTemplate = std::move(balloon);
    store = owner;
}

void Pumper::Init() {
    gameObject()->SetActive(true);
    if (platform::GameObject* stick = stickBody.get()) stick->transform().SetLocalPosition(platform::Vector3(0.f));
    PutBalloonOn();
    // One pending start: a game ended and started again inside the pause keeps one.
    CancelInvoke(Names::kStartCall);
    InvokeUnscaled(Names::kStartCall, [this] { pumping = true; }, Constants::kStartDelay);
}

void Pumper::ContinueGame() {
    PutBalloonOn();
    pumping = true;
}

void Pumper::Hide() {
    // A start still pending would read input on a hidden pump with no balloon.
    CancelInvoke(Names::kStartCall);
    if (platform::GameObject* output = outputNode.get(); output && output->transform().childCount() > 0) {
        platform::Destroy(output->transform().GetChild(0)->gameObject());
    }
    currentBalloon = nullptr;
    pumping = false;
    gameObject()->SetActive(false);
}

void Pumper::PutBalloonOn() {
    platform::GameObject* output = outputNode.get();
    if (!balloonTemplate || !output) {
        platform::Log::Warning("Pumper: no balloon template or output node");
        return;
    }
    platform::GameObject* made = platform::Instantiate(balloonTemplate, &output->transform());
    Balloon* balloon = made ? made->GetComponent<Balloon>() : nullptr;
    // Null when the prefab has no Balloon component; the handle then still moves, but Push has
    // nothing to fill.
    currentBalloon = balloon;
    if (balloon) balloon->SetOnPump();
}

void Pumper::OnFrame() {
    if (!pumping || platform::Input::touchCount() < 1) return;
    platform::Touch touch = platform::Input::GetTouch(Constants::kTouch);
    if (touch.phase == platform::TouchPhase::Began || touch.phase == platform::TouchPhase::Ended ||
        touch.phase == platform::TouchPhase::Canceled) {
        return;
    }
    platform::GameObject* stick = stickBody.get();
    if (!stick) return;
    float old = stick->transform().localPosition().y;
    // A 100 pixel drag up from y = -0.5 adds 0.2 and gives -0.3. From -0.1 the clamp stops at 0,
    // so Push gets 0.1, and dragging on against the stop yields 0 and no air.
    float y = std::clamp(old + touch.deltaPosition.y * Constants::kHandlePerPixel, stickMinY, Constants::kStickMaxY);
    stick->transform().SetLocalPosition({Constants::kHandleX, y, Constants::kHandleZ});
    Push(y - old);
}

// Down never pumps; the sound plays once per upward movement.
void Pumper::Push(float d) {
    if (d < 0.f) {
        pushPlayed = false;
        return;
    }
    if (d == 0.f) return;
    if (!pushPlayed) {
        pushPlayed = true;
        if (NewSoundManager* sounds = NewSoundManager::Instance()) sounds->PlayAudioSFX(SoundNames::balloonpump_push, Constants::kPushVolume);
    }
    if (Balloon* balloon = currentBalloon.get()) balloon->GetAir(d, [this] { OnBalloonFull(); });
}

// Both fields are cleared before the store is called, so a ContinueGame made from within
// GetFullBalloon keeps its new balloon and its input.
void Pumper::OnBalloonFull() {
    pumping = false;
    Balloon* balloon = currentBalloon.get();
    currentBalloon = nullptr;
    if (BalloonStore* owner = store.get(); owner && balloon) owner->GetFullBalloon(balloon);
}

}  // namespace game
