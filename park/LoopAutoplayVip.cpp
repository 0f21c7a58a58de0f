/*
 * Runs the detours of a park visit by steering a simulated finger: fetching the VIP guest and
 * catching the joker. Step checks that the player is in the park, then hands the frame to the
 * current task or lets Choose start one. The VIP detour moves from Zone to Marker to Pop, while
 * Audience is a wait that can turn into Joker. Begin records whether the button was held and
 * Finish restores that, so the caller gets its finger back as it was. True from Step means the
 * frame was used.
 */
#include "park/AutoplayFinger.h"
#include "park/LoopAutoplayVip.h"

#include <cmath>
#include <limits>

#include "bus_journey/JourneyAutoplay.h"
#include "foundation/ButtonCentre.h"
#include "foundation/GameConfig.h"
#include "foundation/NewProfile.h"
#include "foundation/RegistryLinks.h"
#include "hud/VIPUIPop.h"
#include "park/Joker.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "park/SlotPath.h"
#include "park/Tourist.h"
#include "park/VIPCar.h"
#include "park/VIPTrigger.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

using autoplay_finger::Flat;
using autoplay_finger::Lean;
using autoplay_finger::ScreenMiddle;


// The zone of the VIP car waiting to be called, if the park offers one now.
VIPTrigger* OfferedZone() {
    game::Park* park = ParkLinks::Park();
    platform::GameObject* parking = park ? park->vipCarNode.get() : nullptr;
    if (!parking || !parking->activeInHierarchy()) return nullptr;
    // Inactive children are searched too: DoZone reads a switched-off zone as walked into, and
    // DoMarker still needs its car after that.
    return parking->GetComponentInChildren<VIPTrigger>(true);
}

// Someone on the way to the park centre, where the joker plays.
bool AudienceOnTheWay() {
    game::Park* park = ParkLinks::Park();
    SlotPath* centre = park ? park->centerNode.get() : nullptr;
    if (!centre) return false;
    for (const auto& entry : park->centerTourists) {
        const Tourist* t = entry.get();
        // Counts only those still walking; a tourist who has stopped at the centre no longer
        // prolongs the wait.
        if (t && t->currentPath.get() == centre && t->state == TouristState::Walk && !t->CheckStop()) return true;
    }
    return false;
}

VIPCar* ZoneCar(VIPTrigger* zone) { return zone ? zone->car.get() : nullptr; }

platform::Vector3 ZoneCentre(VIPTrigger& zone) {
    auto* box = zone.gameObject()->GetComponent<platform::BoxCollider>();
    // The collider's centre is local to the zone and may lie off its origin, hence the transform.
    // Without a collider the zone's own position is the target.
    return zone.transform().TransformPoint(box ? box->center : platform::Vec3::zero);
}

}  // namespace

void LoopAutoplayVip::Say(const std::string& line) {
    if (report_) report_->push_back(JourneyAutoplay::kReportPrefix + line);
    platform::Log::Info(JourneyAutoplay::kReportPrefix + line);
}

bool LoopAutoplayVip::Step(platform::ManualInput& finger, float now, std::vector<std::string>& report) {
    report_ = &report;
    Player* player = ParkLinks::Player();
    NewProfile* profile = NewProfile::Instance();
    // Leaving the park in the middle of a task ends it here, so the button state is still
    // restored.
    if (!player || !player->isStarted || !profile || !profile->InPark()) return task_ == Task::None ? false : Finish(finger);
    if (profile->Level() != visitLevel_) {  // a new visit: each detour once more
        visitLevel_ = profile->Level();
        vipTried_ = jokerTried_ = audienceAwaited_ = false;
    }
    // since_ is set only by Begin, so Zone, Marker and Pop share one time limit, while a joker
    // chase that follows the audience wait gets a new one.
    if (task_ != Task::None && now - since_ > Tuning::kGiveUp) {
        Say(task_ == Task::Joker ? "gave up catching the joker" : "gave up on the VIP guest");
        return Finish(finger);
    }
    switch (task_) {
        case Task::None:
            return Choose(finger, now);
        case Task::Zone:
            return DoZone(finger, now);
        case Task::Marker:
            return DoMarker(finger, now);
        case Task::Pop:
            return DoPop(finger, now);
        case Task::Audience:
            return DoAudience(finger, now);
        case Task::Joker:
            return DoJoker(finger, now);
    }
    return false;
}

// The order is the priority: VIP guest, then a joker with enough bills, then waiting for an
// audience to fill him up. The tried flags are set before the outcome is known, so a detour that
// fails is not started again in this visit. The finger first moves on the next call.
bool LoopAutoplayVip::Choose(platform::ManualInput& finger, float now) {
    Joker* joker = ParkLinks::Joker();
    if (!vipTried_ && OfferedZone()) {
        vipTried_ = true;
        Begin(Task::Zone, finger, now);
    } else if (!jokerTried_ && joker && joker->billCount >= Tuning::kJokerMinBills) {
        jokerTried_ = true;
        Begin(Task::Joker, finger, now);
    } else if (!jokerTried_ && !audienceAwaited_ && joker && AudienceOnTheWay()) {
        audienceAwaited_ = true;
        Begin(Task::Audience, finger, now);
    } else {
        return false;
    }
    return true;
}

// Must run before the task touches the button, because Finish restores the state noted here. The
// largest float as best distance makes the first Walk count as progress.
void LoopAutoplayVip::Begin(Task task, platform::ManualInput& finger, float now) {
    task_ = task;
    heldAtStart_ = finger.buttonHeld();
    tapped_ = false;
    since_ = lastProgress_ = now;
    bestDistance_ = std::numeric_limits<float>::max();
}

// Stands still (a checker at the gate goes on checking) until the walkers
// have stopped in the centre and tipped, then goes for the joker.
bool LoopAutoplayVip::DoAudience(platform::ManualInput& finger, float now) {
    Stand(finger);
    Joker* joker = ParkLinks::Joker();
    if (AudienceOnTheWay() && now - since_ < Tuning::kAudienceWait) return true;
    // jokerTried_ stays false here, so Choose can still send the player to the joker later if the
    // bills reach the minimum; only the wait is not repeated.
    if (!joker || joker->billCount < Tuning::kJokerMinBills) return Finish(finger);
    jokerTried_ = true;
    const bool held = heldAtStart_;  // the finger goes back as the wait found it
    Begin(Task::Joker, finger, now);
    heldAtStart_ = held;
    return true;
}

bool LoopAutoplayVip::DoZone(platform::ManualInput& finger, float now) {
    VIPTrigger* zone = OfferedZone();
    if (!zone) return Finish(finger);  // the offer went
    if (!zone->gameObject()->activeSelf()) {  // walked in: the car is on its way
        // Set directly instead of through Begin, which would note the button as held by the walk
        // and restart the time limit. The best distance is reset because the marker is a new
        // target.
        task_ = Task::Marker;
        bestDistance_ = std::numeric_limits<float>::max();
        return DoMarker(finger, now);
    }
    // Arrival is not what ends this step: the zone switching off does, or the offer going away.
    Walk(finger, ZoneCentre(*zone), now);
    return true;
}

bool LoopAutoplayVip::DoMarker(platform::ManualInput& finger, float now) {
    VIPCar* car = ZoneCar(OfferedZone());
    platform::GameObject* marker = car ? car->trigger.get() : nullptr;
    if (!marker) return Finish(finger);
    VIPUIPop* pop = RegistryLinks::Panel(&MainScene::vipuiPop);
    // Checked before the marker's visibility, so an open pop-up is answered whether or not the
    // marker still shows. The walk's press is released to free the finger for taps.
    if (pop && pop->isOpen()) {
        Say("on the VIP marker: the pop-up offers the guest");
        task_ = Task::Pop;
        popSince_ = now;
        Stand(finger);
        if (finger.buttonHeld()) finger.ReleaseButton();
        return true;
    }
    if (!marker->activeInHierarchy()) {
        Stand(finger);  // the car still drives in
        // Keeps the wait for the car from counting as being stuck in Walk.
        lastProgress_ = now;
        return true;
    }
    if (Walk(finger, marker->transform().position(), now)) Stand(finger);
    return true;
}

bool LoopAutoplayVip::DoPop(platform::ManualInput& finger, float now) {
    VIPUIPop* pop = RegistryLinks::Panel(&MainScene::vipuiPop);
    game::Park* park = ParkLinks::Park();
    if (!pop || !pop->isOpen()) {
        NewProfile* profile = NewProfile::Instance();
        platform::GameObject* parking = park ? park->vipCarNode.get() : nullptr;
        // The guest counts as arrived when no VIP is pending any more and the parking node is
        // switched off; a pop-up closed in any other state is reported as no guest.
        const bool came = park && !park->pendingVip.Valid() && !(parking && parking->activeSelf());
        Say(came ? "a VIP guest came in (income x" + std::to_string(GameConfig::vipMultiplier) + "), visitors " +
                       std::to_string(profile ? profile->PeopletotaltCount() : 0)
                 : "the VIP pop-up closed without a guest");
        return Finish(finger);
    }
    if (now - popSince_ < Tuning::kPopWait) return true;
    platform::Button* get = pop->getBtn.get();
    platform::Vector2 at;
    if (!tapped_) {
        // Set even if the button cannot be tapped, so the offer gets one try and later calls go on
        // to closing.
        tapped_ = true;
        if (get && get->interactable && ButtonCentre(get->gameObject(), at)) {
            Say("takes the VIP guest's offer");
            finger.MovePointer(at);
            finger.Tap();
            return true;
        }
        popSince_ = now - Tuning::kAdWait;  // no ad to watch: close at once
    }
    // After a tap on the offer, the wait still counts from when the pop-up was first seen open. A
    // close button that cannot be found or located is replaced by a direct ClickClose.
    if (now - popSince_ > Tuning::kAdWait) {
        platform::Transform* close = pop->transform().Find("Close");
        if (close && ButtonCentre(close->gameObject(), at)) {
            finger.MovePointer(at);
            finger.Tap();
        } else {
            pop->ClickClose();
        }
        popSince_ = now;  // wait for the close before trying again
    }
    return true;
}

bool LoopAutoplayVip::DoJoker(platform::ManualInput& finger, float now) {
    Joker* joker = ParkLinks::Joker();
    if (!joker) return Finish(finger);
    if (joker->billCount == 0) {
        Say("caught the joker: it paid out " + std::to_string(jokerBills_ * GameConfig::moneyPerBill));
        return Finish(finger);
    }
    // Remembered on each call because the count is already 0 when the payout is noticed. With 12
    // bills last seen and 5 money per bill, the report says 60.
    jokerBills_ = joker->billCount;
    Walk(finger, joker->transform().position(), now);  // touching it is the payout
    return true;
}

// Moves only the pointer; a held button stays held, without a lean.
void LoopAutoplayVip::Stand(platform::ManualInput& finger) { finger.MovePointer(ScreenMiddle()); }

bool LoopAutoplayVip::Walk(platform::ManualInput& finger, const platform::Vector3& to, float now) {
    Player* player = ParkLinks::Player();
    if (!player) return false;
    const platform::Vector3 from = player->transform().position();
    const float distance = Flat(to, from);
    if (distance < Tuning::kArrive) return true;
    // Progress means beating the best distance by more than 0.05: with a best of 4.00, 3.97 does
    // not count and 3.94 does. Without progress for kStuckSeconds a sidestep starts, and resetting
    // lastProgress_ keeps the next one from following at once.
    if (distance < bestDistance_ - 0.05f) {
        bestDistance_ = distance;
        lastProgress_ = now;
    } else if (now - lastProgress_ > Tuning::kStuckSeconds) {
        sidestepUntil_ = now + Tuning::kSidestep;  // round whatever is in the way
        lastProgress_ = now;
    }
    // Degrees from +z toward +x: a target 3 away on both axes gives 45, and 135 during a sidestep.
    float heading = std::atan2(to.x - from.x, to.z - from.z) * platform::Mathf::Rad2Deg;
    if (now < sidestepUntil_) heading += 90.f;
    // The press has to land at the screen middle first; the lean begins with the next call.
    if (!finger.buttonHeld()) {
        Stand(finger);
        finger.PressButton();
        return false;
    }
    finger.MovePointer(Lean(heading, player->screenUpYaw));
    return false;
}

// Returns false so that a caller can end its task and give up the frame in one statement. The
// pointer is centred first, so a press restored here starts without a lean.
bool LoopAutoplayVip::Finish(platform::ManualInput& finger) {
    Stand(finger);
    if (heldAtStart_ && !finger.buttonHeld()) finger.PressButton();
    if (!heldAtStart_ && finger.buttonHeld()) finger.ReleaseButton();
    task_ = Task::None;
    return false;
}

}  // namespace game
