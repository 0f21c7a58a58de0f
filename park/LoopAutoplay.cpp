#include "park/LoopAutoplay.h"

#include <cmath>
#include <limits>

#include "bus_journey/Bus.h"
#include "foundation/NewProfile.h"
#include "hud/WinUIGroup.h"
#include "park/ExitRegion.h"
#include "park/FacilityPlay.h"
#include "park/MoneyHub.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "park/SlotTrigger.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

constexpr const char* kPrefix = "autoplay: ";

platform::Vector2 ScreenMiddle() {
    return {static_cast<float>(platform::Screen::width()) * 0.5f, static_cast<float>(platform::Screen::height()) * 0.5f};
}

platform::Vector2 ScreenSize() {
    return {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
}

// Where a button shows, in screen pixels.
bool ButtonCentre(platform::GameObject* button, platform::Vector2& out) {
    if (!button || !button->activeInHierarchy()) return false;
    auto* rect = button->GetComponent<platform::RectTransform>();
    if (!rect) return false;
    platform::Canvas* canvas = nullptr;
    for (platform::Transform* t = &button->transform(); t && !canvas; t = t->parent()) {
        canvas = t->gameObject()->GetComponent<platform::Canvas>();
    }
    platform::Vector2 centre = rect->ScreenRect().center();
    out = canvas ? canvas->ReferenceToScreen(centre, ScreenSize()) : centre;
    return true;
}

float Flat(const platform::Vector3& a, const platform::Vector3& b) {
    return glm::length(platform::Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

void LoopAutoplay::Poll(platform::RawInput& out) {
    if (phase_ == Phase::Journey) {
        journey_.Poll(out);
    } else {
        Decide();
        park_.Poll(out);
    }
    if (phase_ == Phase::Journey) Decide();
}

int LoopAutoplay::Wins() const {
    int wins = 0;
    for (const std::string& line : journey_.report()) wins += line.ends_with("level won") ? 1 : 0;
    return wins;
}

void LoopAutoplay::Say(const std::string& line) {
    report_.push_back(kPrefix + line);
    platform::Log::Info(report_.back());
}

void LoopAutoplay::Release() {
    if (held_) park_.ReleaseButton();
    held_ = false;
}

void LoopAutoplay::Decide() {
    if (done()) return;
    float now = platform::Time::unscaledTime();
    NewProfile* profile = NewProfile::Instance();
    switch (phase_) {
        case Phase::Journey:
            if (journey_.outcome() == JourneyAutoplay::Outcome::Lost) {
                lost_ = true;
                Say("stopped: the level was lost");
            } else if (journey_.outcome() == JourneyAutoplay::Outcome::Won && Wins() > winsSeen_) {
                // A new win, not the last level's outcome before the next road is seen.
                winsSeen_ = Wins();
                phase_ = Phase::Panel;
                phaseSince_ = now;
            }
            return;
        case Phase::Panel: {
            if (profile && profile->InPark()) {
                phase_ = Phase::Park;
                goal_ = Goal::Gate;
                phaseSince_ = targetSince_ = lastProgress_ = now;
                bestDistance_ = std::numeric_limits<float>::max();
                moneyAtPark_ = profile->Money();
                peopleAtPark_ = profile->PeopletotaltCount();
                return;
            }
            if (now - phaseSince_ < Tuning::kPanelWait) return;
            platform::Engine* engine = platform::Engine::Current();
            WinUIGroup* panels = engine ? engine->FindObjectOfType<WinUIGroup>() : nullptr;
            platform::Vector2 at;
            if (panels && (ButtonCentre(panels->winNextBtn.get(), at) || ButtonCentre(panels->UnlockBusNextbtn.get(), at))) {
                park_.MovePointer(at);
                park_.Tap();
                phaseSince_ = now;
            }
            return;
        }
        case Phase::Park:
            Park();
            return;
        case Phase::Leaving:
            if (profile && !profile->InPark() && Bus::Instance.get()) {
                ++levelsPlayed_;
                Say("level " + std::to_string(profile->Level() - 1) + " park visit: collected " +
                    std::to_string(profile->Money() - moneyAtPark_) + ", profile money " +
                    std::to_string(profile->Money()) + ", level " + std::to_string(profile->Level()) + ", visitors " +
                    std::to_string(profile->PeopletotaltCount()));
                phase_ = Phase::Journey;
            }
            return;
    }
}

// The next place to walk to for the current goal; false when the goal is done.
bool LoopAutoplay::NextTarget(platform::Vector3& out) {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return false;
    Player* player = ParkLinks::Player();
    if (!player) return false;
    platform::Vector3 from = player->transform().position();
    if (goal_ == Goal::Gate) {
        for (FacilityPlay* facility : engine->FindObjectsOfType<FacilityPlay>()) {
            if (facility->facilityIdx != 0) continue;
            if (SlotTrigger* trigger = facility->gameObject()->GetComponentInChildren<SlotTrigger>(true)) {
                out = trigger->transform().position();
                return true;
            }
        }
        return false;
    }
    if (goal_ == Goal::Piles) {
        float best = std::numeric_limits<float>::max();
        bool found = false;
        for (MoneyHub* hub : engine->FindObjectsOfType<MoneyHub>()) {
            if (hub->pileBills.empty()) continue;
            platform::Vector3 middle = hub->transform().position() +
                                       hub->transform().rotation() * platform::Vector3(hub->pileArea.x / 2.f, 0.f, hub->pileArea.z / 2.f);
            float d = Flat(middle, from);
            if (d < best) {
                best = d;
                out = middle;
                found = true;
            }
        }
        return found;
    }
    ExitRegion* exit = engine->FindObjectOfType<ExitRegion>();
    if (!exit) return false;
    out = exit->transform().position();
    return true;
}

void LoopAutoplay::Park() {
    float now = platform::Time::unscaledTime();
    if (vip_.Step(park_, now, report_)) return;
    Player* player = ParkLinks::Player();
    if (!player || !player->isStarted) return;
    platform::Vector3 target;
    bool found = NextTarget(target);
    if (!found && goal_ == Goal::Piles && now - phaseSince_ < Tuning::kSettle) {
        Release();  // the arrivals' bills are still on their way to the piles
        return;
    }
    if (!found || now - targetSince_ > Tuning::kGiveUp) {
        Release();
        goal_ = goal_ == Goal::Gate ? Goal::Piles : Goal::Exit;
        if (goal_ == Goal::Exit && now - targetSince_ > Tuning::kGiveUp && !NextTarget(target)) {
            lost_ = true;
            Say("stopped: no way to the exit");
        }
        targetSince_ = lastProgress_ = now;
        bestDistance_ = std::numeric_limits<float>::max();
        return;
    }
    bool there = Walk(target);
    if (!there) return;
    if (goal_ == Goal::Gate) {
        if (now - targetSince_ < Tuning::kCheckSeconds) return;  // stands and checks
        Say("checked tickets at the gate");
        goal_ = Goal::Piles;
    } else if (goal_ == Goal::Piles) {
        NewProfile* profile = NewProfile::Instance();
        Say("walked into a pile; money " + std::to_string(profile ? profile->Money() : 0));
    } else if (goal_ == Goal::Exit) {
        Say("on the exit pad");
        phase_ = Phase::Leaving;  // stands on the pad until the visit ends
    }
    targetSince_ = lastProgress_ = now;
    bestDistance_ = std::numeric_limits<float>::max();
}

// Leans the finger toward `to`; true once there (the finger lifted).
bool LoopAutoplay::Walk(const platform::Vector3& to) {
    Player* player = ParkLinks::Player();
    float now = platform::Time::unscaledTime();
    platform::Vector3 from = player->transform().position();
    float distance = Flat(to, from);
    if (distance < Tuning::kArrive) {
        Release();
        return true;
    }
    if (distance < bestDistance_ - 0.05f) {
        bestDistance_ = distance;
        lastProgress_ = now;
    } else if (now - lastProgress_ > Tuning::kStuckSeconds) {
        sidestepUntil_ = now + Tuning::kSidestep;  // round whatever is in the way
        lastProgress_ = now;
    }
    float heading = std::atan2(to.x - from.x, to.z - from.z) * platform::Mathf::Rad2Deg;
    if (now < sidestepUntil_) heading += 90.f;
    float onScreen = (heading - player->screenUpYaw) * platform::Mathf::Deg2Rad;
    platform::Vector2 middle = ScreenMiddle();
    if (!held_) {
        park_.MovePointer(middle);
        park_.PressButton();
        held_ = true;
        return false;
    }
    park_.MovePointer(middle + Tuning::kDragPixels * platform::Vector2(std::sin(onScreen), std::cos(onScreen)));
    return false;
}

}  // namespace game
