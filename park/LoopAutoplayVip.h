#pragma once
// The loop autoplay's detours in the park, through the same finger: when a
// VIP car can be called it walks into the car's zone, waits for the car, steps
// on the marker and takes the pop-up's offer (the rewarded ad plays); while
// visitors walk to the centre it waits for them to tip the joker, and when
// the joker holds tips it catches the joker and so collects them. Each at
// most once a visit, each given up after a while. The loop asks it first in
// every park step and walks its own round only while this is idle.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/ManualInput.h"

namespace game {

class LoopAutoplayVip {
public:
    struct Tuning {
        static constexpr float kArrive = 0.4f;       // close enough to a marker
        static constexpr float kStuckSeconds = 1.5f;
        static constexpr float kSidestep = 0.8f;     // seconds of a detour
        static constexpr float kGiveUp = 30.f;       // per detour
        static constexpr float kPopWait = 0.6f;      // the pop-up pops in before the tap
        static constexpr float kAdWait = 20.f;       // for the reward, then the pop-up is closed
        static constexpr int kJokerMinBills = 3;     // fewer tips are not worth the walk
        static constexpr float kAudienceWait = 15.f; // for visitors still walking to the centre
    };

    // True while it uses the finger. Report lines go to report (and the log).
    bool Step(platform::ManualInput& finger, float now, std::vector<std::string>& report);

private:
    enum class Task { None, Zone, Marker, Pop, Audience, Joker };

    bool Choose(platform::ManualInput& finger, float now);
    bool DoZone(platform::ManualInput& finger, float now);
    bool DoMarker(platform::ManualInput& finger, float now);
    bool DoPop(platform::ManualInput& finger, float now);
    bool DoAudience(platform::ManualInput& finger, float now);
    bool DoJoker(platform::ManualInput& finger, float now);
    void Begin(Task task, platform::ManualInput& finger, float now);
    // Leans the finger toward `to`; true once there.
    bool Walk(platform::ManualInput& finger, const platform::Vector3& to, float now);
    void Stand(platform::ManualInput& finger);
    // Gives the finger back as it was taken; always false.
    bool Finish(platform::ManualInput& finger);
    void Say(const std::string& line);

    Task task_ = Task::None;
    std::vector<std::string>* report_ = nullptr;
    int visitLevel_ = -1;
    bool vipTried_ = false;
    bool jokerTried_ = false;
    bool audienceAwaited_ = false;
    bool heldAtStart_ = false;
    bool tapped_ = false;
    float since_ = 0.f;
    float popSince_ = 0.f;
    float bestDistance_ = 0.f;
    float lastProgress_ = 0.f;
    float sidestepUntil_ = -1.f;
    int jokerBills_ = 0;
};

}  // namespace game
