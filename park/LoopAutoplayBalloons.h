#pragma once
// The loop autoplay's share of the balloon store: while the store offers the
// pumping game, it taps play, drags the pump's handle up and down with touch
// 0 as a finger would, and taps leave once the rack is full. It reports when
// the pumping starts, each balloon racked and "autoplay: pumped N balloons".
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/input/ManualInput.h"

namespace game {

class BalloonGroupPannel;
class BalloonStore;

class LoopAutoplayBalloons {
public:
    struct Tuning {
        static constexpr float kLook = 0.4f;          // before a tap, as a player reads the panel
        static constexpr float kStrokePixels = 520.f; // a little more than the handle's whole travel
        static constexpr float kStrokeShare = 0.6f;   // of the screen height, on small screens
        static constexpr int kStrokeFrames = 10;      // per half stroke
        static constexpr float kFingerAt = 0.75f;     // the stroke's top, share of the screen height
        static constexpr float kGiveUp = 30.f;        // a game that never ends
        static constexpr float kRest = 15.f;          // between games, so the park's walk goes on
    };

    // True while it uses the finger; the caller leaves it alone then.
    bool Step(platform::ManualInput& finger, float now);

    const std::vector<std::string>& report() const { return report_; }
    int pumped() const { return pumpedTotal_; }

private:
    enum class Phase { Idle, Offered, Pumping, Leaving };

    bool Tap(platform::ManualInput& finger, const char* buttonName, platform::GameObject* layer);
    void Pump(platform::ManualInput& finger);
    void Lift(platform::ManualInput& finger);
    void CountRacked();
    void Finish(platform::ManualInput& finger, float now);
    void Say(const std::string& line);

    Phase phase_ = Phase::Idle;
    float since_ = 0.f;
    float startedAt_ = 0.f;  // the offer was taken up then
    float restUntil_ = -1.f;
    int strokeFrame_ = 0;
    bool touching_ = false;
    int lastRack_ = 0;
    int pumpedThisGame_ = 0;
    int pumpedTotal_ = 0;
    std::vector<std::string> report_;
};

}  // namespace game
