#include "bus_journey/Bus.h"

#include <algorithm>
#include <string>

#include "bus_journey/BusManager.h"
#include "bus_journey/JourneyLinks.h"
#include "bus_journey/JourneyNames.h"
#include "bus_journey/JourneyState.h"
#include "foundation/GAMEManager.h"
#include "foundation/FoundationNames.h"
#include "foundation/NewSoundManager.h"
#include "foundation/ObjectPoolManager.h"
#include "hud/BusGroup.h"
#include "hud/WinUIGroup.h"
#include "park/Park.h"
#include "park/Tourist.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/Storage.h"
#include "platform/tween/Tweens.h"

namespace game {

platform::Handle<Bus> Bus::Instance;

namespace {

struct BusLog {
    static constexpr const char* kNoLine = "Bus: no path line to stand on";
    static constexpr const char* kResetShown = "bus: reset button shown at point ";
    static constexpr const char* kPickerHidden = "bus: bus picker hidden after point ";
    static constexpr const char* kEndReached = "bus: end of the road reached at point ";
    static constexpr const char* kNoBody = "Bus: the template has no child \"Bus\"";
    static constexpr const char* kArrivedEmpty = "level: lost, the bus arrived empty";
    static constexpr const char* kArrivedWith = "level: the bus arrived with passengers: ";
    static constexpr const char* kAllArrived = "level: won, the last passenger reached the park";
};


}  // namespace

void Bus::OnCreate() { Instance = this; }

void Bus::OnStart() {
    if (game::Park* park = JourneyLinks::Park()) EndPoint = park->downNode;
    FindParts();
}

void Bus::FindParts() {
    headPoint = transform().childCount() > 0 ? transform().GetChild(0)->gameObject() : nullptr;
    platform::Transform* body = transform().Find(JourneyNames::kBusBody);
    if (!body) {
        platform::Log::Warning(BusLog::kNoBody);
        return;
    }
    if (platform::Transform* t = body->Find(JourneyNames::kSeats)) seats = t->gameObject();
    if (platform::Transform* t = body->Find(JourneyNames::kDoor)) door = t->gameObject();
    if (body->childCount() > 0) model = body->GetChild(0)->gameObject();
}

void Bus::Init(int n) {
    int count = PointCount(lineIndex);
    if (count == 0) {
        platform::Log::Error(BusLog::kNoLine);
        return;
    }
    current = std::clamp(n, 0, count - 1);
    transform().SetPosition(PathPoint(lineIndex, current));
    platform::Vector3 facing = InitFacing(current);
    if (facing != platform::Vec3::zero) transform().SetForward(facing);
    seatedCount = 0;
    isStarted = true;
    platform::Storage::Get().SetFloat(Constants::kStartTimeKey, platform::Time::realtimeSinceStartup());
}

// Toward the next point; on the last point of a line, along its last segment.
platform::Vector3 Bus::InitFacing(int n) const {
    int count = PointCount(lineIndex);
    platform::Vector3 from = transform().position();
    platform::Vector3 to;
    if (n + 1 < count) {
        to = PathPoint(lineIndex, n + 1);
    } else if (count >= 2) {
        from = PathPoint(lineIndex, n - 1);
        to = PathPoint(lineIndex, n);
    } else {
        return platform::Vec3::zero;
    }
    platform::Vector3 d = to - from;
    float length = platform::V3::Magnitude(d);
    return length < Constants::kDirectionEpsilon ? platform::Vec3::zero : d / length;
}

int Bus::PointCount(int line) const {
    if (line < 0 || line >= static_cast<int>(Lines.size())) return 0;
    platform::LineRenderer* l = Lines[static_cast<size_t>(line)].get();
    return l ? l->positionCount() : 0;
}

platform::Vector3 Bus::PathPoint(int line, int index) const {
    int count = PointCount(line);
    if (count == 0) return transform().position();
    platform::LineRenderer* l = Lines[static_cast<size_t>(line)].get();
    // The line keeps local points; the route is where its own transform puts them.
    return l->transform().TransformPoint(l->GetPosition(std::clamp(index, 0, count - 1)));
}

bool Bus::Frozen() const { return isFinished || JourneyState::isHalted || !isStarted; }

// ---- fixed step: path following and speed ----

void Bus::OnFixedStep() {
    if (Frozen()) return;
    if (Moving()) FollowPath();
    UpdateSpeed(platform::Time::deltaTime());
}

void Bus::FollowPath() {
    platform::Vector3 target = PathPoint(lineIndex, current);
    platform::Vector3 toTarget = target - transform().position();
    float distance = platform::V3::Magnitude(toTarget);
    moveDir = distance <= Constants::kDirectionEpsilon ? platform::Vec3::zero : toTarget / distance;
    if (distance >= Constants::kReachRadius) return;
    bool lastLine = lineIndex == static_cast<int>(Lines.size()) - 1;
    if (lastLine && current == PointCount(lineIndex) - 1 && !isFinished) Arrive();
    AdvancePoint();
}

void Bus::AdvancePoint() {
    bool lastLine = lineIndex >= static_cast<int>(Lines.size()) - 1;
    if (!lastLine && current >= PointCount(lineIndex) - 1) {
        ++lineIndex;
        current = 0;
    } else {
        ++current;
    }
}

void Bus::UpdateSpeed(float dt) {
    if (currentSpeed <= Constants::kSpeedLimit && isPressed) {
        if (currentSpeed <= 0.f) currentSpeed = Constants::kPressStartSpeed;
        currentSpeed += Constants::kAcceleration * dt;
    }
    if (currentSpeed > 0.f && !isPressed) {
        // Clamped: a speed left below zero would roll the bus backwards while it coasts.
        currentSpeed = std::max(0.f, currentSpeed - Constants::kAcceleration * Constants::kBrakeFactor * dt);
    }
    if (coastTimer > 0.f && !isPressed) coastTimer -= dt;
}

// ---- frame: growth, progress, milestones, input, movement ----

void Bus::OnFrame() {
    TickReviveBanner();
    if (Frozen()) return;
    Grow();
    ReportProgress();
    CheckMilestones();
    ReadInput();
    if (Moving()) MoveAndTurn();
}

void Bus::TickReviveBanner() {
    if (!reviveShowing || platform::Time::time() - reviveShownAt <= Constants::kReviveBannerTimeout) return;
    reviveShowing = false;
    BusGroup* hud = BusGroup::instance.get();
    if (platform::GameObject* banner = hud ? hud->ReviveUI.get() : nullptr) banner->SetActive(false);
}

void Bus::Grow() {
    platform::GameObject* seatArea = seats.get();
    platform::GameObject* body = model.get();
    if (!seatArea || !body) return;
    int count = seatArea->transform().childCount();
    if (count == seatedCount) return;
    float change = Constants::kGrowthPerPassenger * static_cast<float>(count - seatedCount);
    body->transform().SetLocalScale(body->transform().localScale() + platform::Vector3(change));
    seatedCount = count;
}

void Bus::ReportProgress() {
    BusGroup* hud = JourneyLinks::Hud();  // none without the registry's panel root
    int count = PointCount(lineIndex);
    if (hud && count > 0) hud->UpdeteSliderUI(static_cast<float>(current) / static_cast<float>(count));
}

void Bus::CheckMilestones() {
    if (!resetShown && current >= Constants::kResetShownAt) {
        resetShown = true;
        if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseReset(true);
        platform::Log::Info(BusLog::kResetShown + std::to_string(current));
    }
    if (!pickerHidden && current > Constants::kPickerHiddenAfter) {
        pickerHidden = true;
        if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseBus(false);
        platform::Log::Info(BusLog::kPickerHidden + std::to_string(Constants::kPickerHiddenAfter));
    }
}

void Bus::ReadInput() {
    if (platform::Input::GetMouseButtonDown(Constants::kPointerButton) && !isPressed) PointerDown();
    if (platform::Input::GetMouseButtonUp(Constants::kPointerButton) && isPressed) PointerUp();
}

void Bus::PointerDown() { isPressed = true; }

void Bus::PointerUp() {
    isPressed = false;
    coastTimer = coastTime;
}

void Bus::MoveAndTurn() {
    transform().SetPosition(transform().position() + moveDir * currentSpeed * platform::Time::deltaTime());
    if (moveDir == platform::Vec3::zero) moveDir = platform::Vec3::forward;
    // The turn rate is tied to the fixed step, not to the frame time.
    float fraction = Constants::kTurnSteps * platform::Time::fixedDeltaTime();
    transform().SetRotation(platform::Slerp(transform().rotation(), platform::LookRotation(moveDir), fraction));
}

// ---- the end of the road ----

void Bus::Arrive() {
    isFinished = true;
    if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseSlider(false);
    platform::Log::Info(BusLog::kEndReached + std::to_string(current));
    platform::GameObject* seatArea = seats.get();
    int seated = seatArea ? seatArea->transform().childCount() : 0;
    if (seated == 0) {
        FailLevel();
        return;
    }
    platform::Log::Info(BusLog::kArrivedWith + std::to_string(seated));
    platform::Tweens::Scale(transform(), Constants::kArrivalScale, Constants::kArrivalScaleTime);
    if (auto* animator = gameObject()->GetComponentInChildren<platform::Animator>()) {
        animator->SetBool(JourneyNames::kDoorOpen, true);
    }
    isUnloading = true;
    UnloadPassengers(ArrivalReport());
}

void Bus::FailLevel() {
    platform::Log::Info(BusLog::kArrivedEmpty);
    if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseReset(true);
    if (WinUIGroup* panels = JourneyLinks::EndPanels()) panels->OpenOrCloseFail(true);
}

// Weak: a bus removed while its passengers walk must not be called back.
PeopleControl::ArrivalCallback Bus::ArrivalReport() {
    platform::Handle<Bus> self(this);
    return [self](platform::Transform* passenger) {
        if (Bus* bus = self.get()) bus->OnPassengerArrived(passenger);
    };
}

void Bus::UnloadPassengers(const PeopleControl::ArrivalCallback& onArrived) {
    platform::GameObject* point = EndPoint.get();
    platform::GameObject* seatArea = seats.get();
    if (!point || !seatArea) return;
    platform::Transform* doorTransform = door ? &door->transform() : nullptr;
    // Copied: a passenger already standing on the point leaves the seats at once.
    std::vector<platform::Transform*> seated = seatArea->transform().children();
    for (platform::Transform* passenger : seated) {
        if (auto* walker = passenger->gameObject()->GetComponent<PeopleControl>()) {
            walker->StartMovePos(&point->transform(), doorTransform, onArrived);
        }
    }
}

bool Bus::TakeLateBoarder(PeopleControl& passenger) {
    platform::GameObject* point = EndPoint.get();
    if (!isUnloading || !point) return false;
    passenger.StartMovePos(&point->transform(), door ? &door->transform() : nullptr, ArrivalReport());
    return true;
}

void Bus::OnPassengerArrived(platform::Transform* passenger) {
    if (!passenger) return;
    platform::GameObject& arrived = *passenger->gameObject();
    if (auto* walker = arrived.GetComponent<PeopleControl>()) walker->SetEnabled(false);
    if (game::Park* park = JourneyLinks::Park()) park->GetPeople(arrived.GetComponent<Tourist>());
    platform::GameObject* seatArea = seats.get();
    if (seatArea && seatArea->transform().childCount() > 0) return;
    WinLevel();
}

void Bus::WinLevel() {
    if (won_) return;
    won_ = true;
    platform::Log::Info(BusLog::kAllArrived);
    if (BusGroup* hud = JourneyLinks::Hud()) hud->OpenOrCloseReset(false);
    if (WinUIGroup* panels = JourneyLinks::EndPanels()) panels->OpenOrCloseWin(true);
    if (NewSoundManager* sounds = NewSoundManager::Instance()) {
        sounds->PlayAudioSFX(SoundNames::win, Constants::kWinVolume);
    }
    if (BusManager* builder = JourneyLinks::Builder()) builder->OpenOrCloseAudioSource(false);
}

// ---- destruction ----

void Bus::OnDestroy() {
    ReturnLostPassengers();
    for (const auto& piece : debris) {
        if (platform::GameObject* go = piece.get()) platform::Destroy(go);
    }
    debris.clear();
}

void Bus::ReturnLostPassengers() {
    ObjectPoolManager* pools = JourneyLinks::Pools();
    for (const auto& entry : lostPassengers) {
        platform::GameObject* passenger = entry.get();
        if (!passenger || passenger->IsDestroyed()) continue;
        passenger->SetActive(false);
        if (!pools) continue;
        auto* pool = pools->FindPool<platform::Transform>(JourneyNames::kPassengerPool);
        if (pool && !pool->Contains(&passenger->transform())) {
            pools->ReturnToParent<platform::Transform>(JourneyNames::kPassengerPool, &passenger->transform());
        }
    }
    lostPassengers.clear();
}

}  // namespace game
