#pragma once
// Drives the current ads network from the frame loop: advances its clock in
// real time at the start of every frame (also while the game is paused) and
// pauses the application while one of its full-screen ads is on screen, as a
// phone does.
#include "platform/core/Engine.h"

namespace platform {

class AdsSystem : public EngineSystem {
public:
    explicit AdsSystem(Engine& engine);
    ~AdsSystem() override;
    void BeginFrame() override;
    bool pausedByAd() const { return pausedByAd_; }

private:
    Engine& engine_;
    double lastTime_;
    bool pausedByAd_ = false;
};

}  // namespace platform
