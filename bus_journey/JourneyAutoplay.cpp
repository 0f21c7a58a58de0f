/*
 * Plays the journey by holding and releasing the pointer. Each poll, Decide rules out the cases
 * where driving makes no sense (no bus, loading, a new bus, a crash, the finish, a halt) and then
 * drives. Driving works through stops_ in route order with a phase for approaching, stopping and
 * boarding, while hazards_ can make the bus wait unless reckless_ is set. Steps along the way are
 * written to the report and the log.
 */
#include "bus_journey/JourneyAutoplay.h"

#include <algorithm>
#include <limits>

#include "bus_journey/Bus.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/CarOnCross.h"
#include "bus_journey/ColliderLogic.h"
#include "bus_journey/CrowdAlFarm.h"
#include "bus_journey/Highway.h"
#include "bus_journey/TrainSlow.h"
#include "bus_journey/TrapBase.h"
#include "bus_journey/JourneyLinks.h"
#include "bus_journey/JourneyState.h"
#include "foundation/ButtonCentre.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/NewProfile.h"
#include "hud/BusGroup.h"
#include "hud/WinUIGroup.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace game {
namespace {


bool Shown(const platform::Handle<platform::GameObject>& panel) {
    platform::GameObject* go = panel.get();
    return go && go->activeInHierarchy();
}

}  // namespace

void JourneyAutoplay::Poll(platform::RawInput& out) {
    if (!centred_) {
        // The middle of the screen is clear of every button.
        MovePointer({static_cast<float>(platform::Screen::width()) * 0.5f,
                     static_cast<float>(platform::Screen::height()) * 0.5f});
        centred_ = true;
    }
    // Decides before the base poll, so that poll already sees this frame's press or release.
    Decide();
    ManualInput::Poll(out);
}

// Tells whether loading hides the game. The loader is searched for only while the cached handle is
// not valid, and finding none counts as not covered.
bool JourneyAutoplay::Covered() {
    if (!loader_.Valid()) {
        platform::Engine* engine = platform::Engine::Current();
        loader_ = engine ? engine->FindObjectOfType<GameLoading>(true) : nullptr;
    }
    GameLoading* loader = loader_.get();
    if (!loader) return false;
    platform::GameObject* page = loader->loadingPage.get();
    return loader->isLoading || (page && page->activeInHierarchy());
}

void JourneyAutoplay::Decide() {
    Bus* bus = Bus::Instance.get();
    if (!bus || bus->IsDestroyed() || !bus->isStarted || Covered()) {
        Hold(false);
        return;
    }
    BusManager* builder = JourneyLinks::Builder();
    platform::GameObject* road = builder ? builder->currentLine() : nullptr;
    // A changed road object marks a new level. NewLevel also clears sawBus_, so the level's first
    // bus is not reported as a fresh one.
    if (road != road_.get()) NewLevel(*bus);
    if (bus != bus_.get()) {
        // A fresh bus only starts on a new press.
        bus_ = bus;
        Hold(false);
        if (sawBus_) Say("a fresh bus at point " + std::to_string(bus->current));
        sawBus_ = true;
        // The boarding timeout runs from the new bus's appearance, not from the press on the
        // banner.
        if (revivedComing_ > 0) revivedSince_ = platform::Time::time();
        return;
    }
    if (bus->isCrashed) {
        Hold(false);
        if (!crashSaid_) {
            crashSaid_ = true;
            Say("the bus crashed at point " + std::to_string(bus->current) +
                (bus->reviveShowing ? ", a revive is offered" : ", no revive"));
        }
        // A moment to see the crash first, well inside the banner's time.
        bool looked = platform::Time::time() - bus->reviveShownAt >= Tuning::kReviveLook;
        if (reckless_ && !revivePressed_ && bus->reviveShowing && looked) PressRevive();
        return;
    }
    // Reached only with a bus that is not crashed, so the next crash is reported and can be
    // revived again.
    crashSaid_ = false;
    revivePressed_ = false;
    if (bus->isFinished) {
        Hold(false);
        Arrived(*bus);
        return;
    }
    if (JourneyState::isHalted) return;  // the bus does not see the pointer now
    Drive(*bus);
}

// ---- a level's check points, in the order the route passes them ----

void JourneyAutoplay::NewLevel(Bus& bus) {
    BusManager* builder = JourneyLinks::Builder();
    road_ = builder ? builder->currentLine() : nullptr;
    stops_.clear();
    if (platform::Engine* engine = platform::Engine::Current()) {
        for (ColliderLogic* point : engine->FindObjectsOfType<ColliderLogic>()) {
            stops_.push_back({point, NearestPoint(bus, point->transform().position())});
        }
    }
    // The stable sort keeps check points that share a path index in the order the engine gave
    // them.
    std::stable_sort(stops_.begin(), stops_.end(), [](const Stop& a, const Stop& b) { return a.pathIndex < b.pathIndex; });
    hazards_.clear();
    if (platform::Engine* engine = platform::Engine::Current()) {
        for (TrapBase* trap : engine->FindObjectsOfType<TrapBase>()) {
            platform::Vector3 at = trap->transform().position();
            // A crossing car moves, so its road position is the middle of its run: ends at 70 and
            // -50 give 10, where it was placed.
            if (auto* car = dynamic_cast<CarOnCross*>(trap)) at = (car->targetPos + car->resetPos) * 0.5f;
            hazards_.push_back({trap, NearestPoint(bus, at)});
        }
    }
    next_ = 0;
    sawBus_ = false;
    phase_ = Phase::Approach;
    arrivalSaid_ = false;
    outcome_ = Outcome::None;
    NewProfile* profile = NewProfile::Instance();
    Say("level " + std::to_string(profile ? profile->Level() : 0) + ", " + std::to_string(stops_.size()) +
        " check points");
}

// On a tie the earlier point wins, and a line without points gives 0.
int JourneyAutoplay::NearestPoint(const Bus& bus, const platform::Vector3& at) {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < bus.PointCount(bus.lineIndex); ++i) {
        float d = platform::V3::Distance(bus.PathPoint(bus.lineIndex, i), at);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Signed distance to a path point. Ahead, it adds the way to the bus's current point and the
// segments after it: 4 to point 3, then two segments of 10 to point 5, make 24. Once current is
// beyond the index, it is the straight distance made negative.
float JourneyAutoplay::DistanceTo(const Bus& bus, int pathIndex) {
    platform::Vector3 at = bus.transform().position();
    if (bus.current > pathIndex) return -platform::V3::Distance(at, bus.PathPoint(bus.lineIndex, pathIndex));
    float d = platform::V3::Distance(at, bus.PathPoint(bus.lineIndex, bus.current));
    for (int i = bus.current; i < pathIndex; ++i) {
        d += platform::V3::Distance(bus.PathPoint(bus.lineIndex, i), bus.PathPoint(bus.lineIndex, i + 1));
    }
    return d;
}

// Braking distance v * v / (2a) plus the way covered during the lag. Doubling the speed makes the
// first part four times as long and the second twice.
float JourneyAutoplay::StopDistance(float speed) {
    return speed * speed / (2.f * Tuning::kBrake) + speed * Tuning::kLagSeconds;
}

int JourneyAutoplay::StillComing(const ColliderLogic& point) {
    return static_cast<int>(std::count_if(point.peoples.begin(), point.peoples.end(), [](const auto& entry) {
        PeopleControl* p = entry.get();
        return p && !p->IsDestroyed() && !p->isSuccess;
    }));
}

int JourneyAutoplay::Boarded(const ColliderLogic& point) {
    return static_cast<int>(std::count_if(point.peoples.begin(), point.peoples.end(), [](const auto& entry) {
        PeopleControl* p = entry.get();
        return p && !p->IsDestroyed() && p->isSuccess;
    }));
}

// ---- driving from stop to stop ----

void JourneyAutoplay::Drive(Bus& bus) {
    // Revived passengers come before obstacles and stops, so the bus stands still until they are
    // seated or the wait times out.
    if (revivedComing_ > 0 && WaitForRevived(bus)) {
        Hold(false);
        return;
    }
    if (!reckless_ && MustWait(bus)) {
        Hold(false);
        return;
    }
    if (next_ >= stops_.size()) {
        Hold(true);  // on to the end of the road
        return;
    }
    const Stop& stop = stops_[next_];
    // The check point may have been destroyed since the level began; skipping it here keeps the
    // phase methods from using a dead handle.
    if (!stop.point.Valid()) {
        NextStop(stop, "gone");
        return;
    }
    switch (phase_) {
        case Phase::Approach: Approach(bus, stop); break;
        case Phase::Stopping: Stopping(bus, stop); break;
        case Phase::Boarding: Boarding(stop); break;
    }
}

void JourneyAutoplay::Approach(Bus& bus, const Stop& stop) {
    // Aims kStopShort before the check point and lets go once the remaining way is no longer than
    // the stopping distance.
    float ahead = DistanceTo(bus, stop.pathIndex) - Tuning::kStopShort;
    if (ahead > StopDistance(bus.currentSpeed)) {
        Hold(true);
        return;
    }
    Hold(false);
    phase_ = Phase::Stopping;
}

void JourneyAutoplay::Stopping(Bus& bus, const Stop& stop) {
    Hold(false);
    if (bus.currentSpeed > Tuning::kStoppedSpeed) return;
    // The check point's own flag decides whether the stop worked. Outside the trigger, a bus still
    // short of the point goes back to approaching, and one at or beyond it gives the stop up.
    if (stop.point->busInside) {
        phase_ = Phase::Boarding;
        // Some may have boarded before the bus stood still, so both groups together make up the
        // crowd.
        waitingAtStop_ = StillComing(*stop.point) + Boarded(*stop.point);
        boardingSince_ = platform::Time::time();
    } else if (DistanceTo(bus, stop.pathIndex) > 0.f) {
        phase_ = Phase::Approach;  // stopped short: creep on
    } else {
        NextStop(stop, "missed");
    }
}

void JourneyAutoplay::Boarding(const Stop& stop) {
    Hold(false);
    // The timeout keeps one passenger who never arrives from holding the bus for good.
    bool timedOut = platform::Time::time() - boardingSince_ > Tuning::kBoardingTimeout;
    if (StillComing(*stop.point) > 0 && !timedOut) return;
    NextStop(stop, nullptr);
}

// A null how means the boarding ended normally and reads the check point for its count, so the
// handle must still be valid then. The next stop starts from the approach phase.
void JourneyAutoplay::NextStop(const Stop& stop, const char* how) {
    std::string line = "check point " + std::to_string(next_ + 1) + " of " + std::to_string(stops_.size()) + ": ";
    if (how) {
        line += how;
    } else {
        line += std::to_string(waitingAtStop_) + " waiting, " + std::to_string(Boarded(*stop.point)) + " boarded";
    }
    Say(line);
    ++next_;
    phase_ = Phase::Approach;
}

// ---- obstacles ----

bool JourneyAutoplay::MustWait(const Bus& bus) const {
    for (const Hazard& hazard : hazards_) {
        const TrapBase* trap = hazard.trap.get();
        if (!trap) continue;
        float ahead = DistanceTo(bus, hazard.pathIndex);
        // Behind the bus, or too close to stop short of it: drive on.
        if (ahead < Tuning::kCommitted) continue;
        // Obstacles the bus could still stop for later are ignored, with one unit to spare; only
        // nearer ones are tested for blocking.
        if (ahead - Tuning::kStandOff > StopDistance(bus.currentSpeed) + 1.f) continue;
        if (Blocking(*trap)) return true;
    }
    return false;
}

// Read from the obstacle as it stands: started, and something of it on or
// about to be on the road.
bool JourneyAutoplay::Blocking(const TrapBase& trap) {
    // These kinds are told apart first because each is judged by its own data; the member test at
    // the end serves the remaining traps.
    if (auto* train = dynamic_cast<const TrainSlow*>(&trap)) return train->Passing();
    if (auto* car = dynamic_cast<const CarOnCross*>(&trap)) {
        float dir = car->targetPos.x >= car->resetPos.x ? 1.f : -1.f;
        float mid = (car->targetPos.x + car->resetPos.x) * 0.5f;
        // Multiplying by the direction makes one window fit both ways: with the middle at 10, a
        // car at 5 driving toward plus x and one at 15 driving toward minus x both give -5.
        float u = (car->transform().position().x - mid) * dir;  // below zero: still coming
        return u > -Tuning::kCarWindowAhead && u < Tuning::kCarWindowBehind;
    }
    if (auto* highway = dynamic_cast<const Highway*>(&trap)) {
        for (const auto& handle : highway->cars) {
            const platform::GameObject* car = handle.get();
            float x = car ? car->transform().localPosition().x : 1e9f;
            if (x > -Tuning::kCarWindowAhead && x < Tuning::kCarWindowBehind) return true;
        }
        return false;
    }
    if (auto* farm = dynamic_cast<const CrowdAlFarm*>(&trap)) {
        const platform::GameObject* car = farm->car.get();
        return trap.isStartUp && car && car->transform().localPosition().x < Tuning::kFarEdge;
    }
    if (!trap.isStartUp) return false;
    for (const auto& [key, state] : trap.memberHit) {
        const platform::GameObject* member = state.member.get();
        // Hit and hidden members no longer block, so a crossing clears as they drop out.
        if (state.hit || !member || !member->activeInHierarchy()) continue;
        if (member->transform().localPosition().x < Tuning::kFarEdge) return true;
    }
    return false;
}

// ---- the revive banner ----

void JourneyAutoplay::PressRevive() {
    BusGroup* hud = BusGroup::instance.get();
    platform::Vector2 at;
    Bus* bus = Bus::Instance.get();
    // When the button's centre cannot be found nothing is marked as pressed, so the next poll
    // tries again.
    if (!bus || !hud || !ButtonCentre(hud->ReviveUI.get(), at)) return;
    revivePressed_ = true;
    platform::GameObject* seats = bus->seats.get();
    // Lost passengers plus those still seated: 3 lost and 5 seated mean waiting for 8.
    revivedComing_ = static_cast<int>(bus->lostPassengers.size()) + (seats ? seats->transform().childCount() : 0);
    MovePointer(at);
    Tap();
    centred_ = false;  // the next press drives again from the middle
    Say("pressed the revive");
}

// The revive sends as many fresh passengers as were lost: they board first.
bool JourneyAutoplay::WaitForRevived(const Bus& bus) {
    platform::GameObject* seats = bus.seats.get();
    int seated = seats ? seats->transform().childCount() : 0;
    bool timedOut = platform::Time::time() - revivedSince_ > Tuning::kBoardingTimeout;
    // A zero in revivedComing_ ends the wait, which is set below both when all are seated and when
    // time runs out.
    if (seated < revivedComing_ && !timedOut) return true;
    Say("after the revive " + std::to_string(seated) + " passengers on board");
    revivedComing_ = 0;
    return false;
}

// ---- the end of the road ----

void JourneyAutoplay::Arrived(Bus& bus) {
    if (!arrivalSaid_) {
        arrivalSaid_ = true;
        platform::GameObject* seats = bus.seats.get();
        int riders = seats ? seats->transform().childCount() : 0;
        Say("arrived with " + std::to_string(riders) + " passengers on board");
    }
    // The first panel seen settles the outcome until NewLevel resets it, so it is reported once
    // per level.
    if (outcome_ != Outcome::None) return;
    WinUIGroup* panels = JourneyLinks::EndPanels();
    if (panels && (Shown(panels->winUI) || Shown(panels->unlockBusUI))) {
        outcome_ = Outcome::Won;
        Say("level won");
    } else if (panels && Shown(panels->failUI)) {
        outcome_ = Outcome::Lost;
        Say("level failed");
    }
}

// ---- the finger ----

void JourneyAutoplay::Hold(bool held) {
    // Acts only on a change, so repeated calls with the same value send no further press or
    // release.
    if (held == held_) return;
    held_ = held;
    if (held) {
        PressButton();
    } else {
        ReleaseButton();
    }
}

void JourneyAutoplay::Say(const std::string& line) {
    report_.push_back(kReportPrefix + line);
    platform::Log::Info(report_.back());
}

}  // namespace game
