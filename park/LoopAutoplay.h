#pragma once
// The whole loop for the headless runner and the window, through the pointer
// only: the bus journey (played by JourneyAutoplay), the win panel's continue,
// then in the park a walk by the stick to the gate's queue head to check
// tickets, to every pile that holds bills, and onto the exit pad into the next
// level; `levels` levels in a row. One report line per level.
#include <string>
#include <vector>

#include "bus_journey/JourneyAutoplay.h"
#include "park/LoopAutoplayVip.h"
#include "platform/core/Math.h"
#include "platform/input/InputSource.h"
#include "platform/input/ManualInput.h"

namespace game {

class LoopAutoplay : public platform::InputSource {
public:
    struct Tuning {
        static constexpr float kDragPixels = 60.f;   // how far the finger leans
        static constexpr float kArrive = 0.6f;       // close enough to a target
        static constexpr float kCheckSeconds = 4.f;  // at the queue head
        static constexpr float kStuckSeconds = 1.5f;
        static constexpr float kSidestep = 0.8f;     // seconds of a detour
        static constexpr float kGiveUp = 25.f;       // per target
        static constexpr float kPanelWait = 0.5f;    // before the continue tap
        static constexpr float kSettle = 12.f;       // after arriving, piles may still fill
    };

    explicit LoopAutoplay(int levels) : levels_(levels < 1 ? 1 : levels) {}

    void Poll(platform::RawInput& out) override;

    bool done() const { return lost_ || levelsPlayed_ >= levels_; }
    bool won() const { return !lost_ && levelsPlayed_ >= levels_; }
    const std::vector<std::string>& report() const { return report_; }

private:
    enum class Phase { Journey, Panel, Park, Leaving };
    enum class Goal { Gate, Piles, Exit };

    void Decide();
    void Park();
    bool Walk(const platform::Vector3& to);
    bool NextTarget(platform::Vector3& out);
    void Release();
    int Wins() const;
    void Say(const std::string& line);

    JourneyAutoplay journey_;
    LoopAutoplayVip vip_;  // the VIP guest and the joker, first in each park step
    platform::ManualInput park_;
    Phase phase_ = Phase::Journey;
    Goal goal_ = Goal::Gate;
    int levels_ = 1;
    int levelsPlayed_ = 0;
    bool lost_ = false;
    bool held_ = false;
    int winsSeen_ = 0;
    float phaseSince_ = 0.f;
    float targetSince_ = 0.f;
    float lastProgress_ = 0.f;
    float bestDistance_ = 0.f;
    float sidestepUntil_ = -1.f;
    int moneyAtPark_ = 0;
    int peopleAtPark_ = 0;
    std::vector<std::string> report_;
};

}  // namespace game
