#pragma once
// A player for the headless runner: it drives the bus journey only through
// the pointer, as a person would. It holds the screen to drive, lets go so
// that the bus stops inside the next check point, waits there until that
// check point's passengers have boarded, and drives on to the end of the road.
// Every decision is read from the scene (where the bus and the check points
// are, who has boarded); it waits while the loading page covers the screen. It reports one line per check point, the arrival and
// the outcome.
//
//   game::JourneyAutoplay autoplay;
//   platform::UiInputFilter ui(autoplay);
//   platform::InputSystem input(ui);
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/input/ManualInput.h"

namespace game {

class Bus;
class ColliderLogic;
class GameLoading;
class TrapBase;

class JourneyAutoplay : public platform::ManualInput {
public:
    // Every autoplay line starts with it, the park's included.
    static constexpr const char* kReportPrefix = "autoplay: ";

    struct Tuning {
        static constexpr float kBrake = 11.f * 1.8f;      // the bus's braking, units per second squared
        static constexpr float kLagSeconds = 0.05f;       // a release takes effect within about a frame and a step
        static constexpr float kStopShort = 0.5f;         // aim a little before the check point's middle
        static constexpr float kBoardingTimeout = 15.f;   // seconds to wait for stragglers
        static constexpr float kStoppedSpeed = 0.f;
        // Obstacles: the bus waits this far before the crossing's middle, and
        // gives up waiting once it is already closer (stopping there is worse).
        static constexpr float kStandOff = 10.f;
        static constexpr float kCommitted = 6.f;
        static constexpr float kFarEdge = 5.f;       // beside the middle: a walker there has crossed
        static constexpr float kCarWindowAhead = 18.f;
        static constexpr float kCarWindowBehind = 6.f;
        static constexpr float kReviveLook = 1.5f;   // seconds from the revive banner to the press
    };
    // Reckless: holds through every obstacle, so hits and crashes happen, and
    // presses the revive banner when a crash offers it.
    explicit JourneyAutoplay(bool reckless = false) : reckless_(reckless) {}

    enum class Outcome { None, Won, Lost };

    void Poll(platform::RawInput& out) override;

    Outcome outcome() const { return outcome_; }
    bool done() const { return outcome_ != Outcome::None; }
    // The lines written so far, as they went to the log.
    const std::vector<std::string>& report() const { return report_; }

private:
    enum class Phase { Approach, Stopping, Boarding };
    struct Stop {
        platform::Handle<ColliderLogic> point;
        int pathIndex = 0;
    };
    struct Hazard {
        platform::Handle<TrapBase> trap;
        int pathIndex = 0;
    };

    void Decide();
    // The loading page covers the screen: nothing to see, nothing to press.
    bool Covered();
    void NewLevel(Bus& bus);
    void Drive(Bus& bus);
    void Approach(Bus& bus, const Stop& stop);
    void Stopping(Bus& bus, const Stop& stop);
    void Boarding(const Stop& stop);
    void Arrived(Bus& bus);
    // Reckless: the revive banner's button, once per crash, through the pointer.
    void PressRevive();
    // After a revive: true while the passengers it sent are still coming.
    bool WaitForRevived(const Bus& bus);
    // Some obstacle ahead is in the way and the bus must stop for it now.
    bool MustWait(const Bus& bus) const;
    static bool Blocking(const TrapBase& trap);
    void NextStop(const Stop& stop, const char* how);
    void Hold(bool held);
    void Say(const std::string& line);

    // Along the route from the bus to the stop; below zero once past it.
    static float DistanceTo(const Bus& bus, int pathIndex);
    static int NearestPoint(const Bus& bus, const platform::Vector3& at);
    static float StopDistance(float speed);
    static int StillComing(const ColliderLogic& point);
    static int Boarded(const ColliderLogic& point);

    platform::Handle<GameLoading> loader_;
    platform::Handle<platform::GameObject> road_;
    std::vector<Stop> stops_;
    std::vector<Hazard> hazards_;
    platform::Handle<Bus> bus_;  // a replacement needs a fresh press
    bool reckless_ = false;
    bool sawBus_ = false;
    bool crashSaid_ = false;
    bool revivePressed_ = false;
    int revivedComing_ = 0;  // seats to fill before driving on after a revive
    float revivedSince_ = 0.f;  // this level already had a bus: the next one replaces it
    size_t next_ = 0;
    Phase phase_ = Phase::Approach;
    int waitingAtStop_ = 0;
    float boardingSince_ = 0.f;
    bool held_ = false;
    bool centred_ = false;
    bool arrivalSaid_ = false;
    Outcome outcome_ = Outcome::None;
    std::vector<std::string> report_;
};

}  // namespace game
