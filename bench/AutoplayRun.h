#pragma once
// The autoplay of level 1, headless, as `game --headless --autoplay` plays it,
// for the benchmarks: a fresh engine and profile, the start-up scene, up to
// the win. The physics system is handed to a hook before the run, and every
// fixed step of it is timed.
#include <functional>
#include <vector>

#include "platform/physics/PhysicsSystem.h"

namespace bench {

struct AutoplayResult {
    double simulatedSeconds = 0.0;  // 0 unless the level was won
    std::vector<double> stepSeconds;  // each physics step's time
    // The frames that began with the profile in the park (PlayLevels only).
    double parkSimulatedSeconds = 0.0;
    double parkWallSeconds = 0.0;
};

AutoplayResult PlayLevelOne(const std::function<void(platform::PhysicsSystem&)>& setup = {});
// The same play with each road's obstacles taken away as soon as the road is
// built: the baseline that shows what the obstacles cost.
AutoplayResult PlayLevelOneWithoutObstacles();
// levels bus levels in a row, each with its park visit; simulatedSeconds 0 unless all were played.
AutoplayResult PlayLevels(int levels);

}  // namespace bench
