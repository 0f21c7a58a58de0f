#pragma once
// The obstacles of a road: between its start, its check points and its
// finish, each gap long enough gets one thing to avoid (a crowd crossing, a
// car, a highway, a train, a farm vehicle, a helicopter) with its start zone
// up the route, and beside the road stand wrecks, cranes, windmills and the
// planes overhead. Nothing stands within reach of a check point.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace content::bus {

struct RoadLayout;

enum class ObstacleKind {
    Basketball, FireFighters, Patients, Crabs, Swimmers, Workers, Bulls, Farm, Helicopter,
    CrossingCar, Highway, Train,
};

struct ObstaclePlace {
    int index;  // the route point it crosses
    ObstacleKind kind;
};

struct ObstacleRules {
    // Route length kept clear on either side of a check point's middle, and after the start.
    static constexpr float kCheckPointClearance = 22.f;
    static constexpr float kStartClearance = 20.f;
    static constexpr float kFinishClearance = 12.f;
    // How far up the route (measured along it) a start zone lies before its obstacle.
    static constexpr float kZoneAhead = 32.f;
};

// Where the obstacles of a road cross it, in route order.
std::vector<ObstaclePlace> ObstaclePlaces(int roadId, const RoadLayout& layout, const std::vector<platform::Vector3>& route);

void BuildObstacles(platform::Transform& root, int roadId, const RoadLayout& layout, const std::vector<platform::Vector3>& route);

}  // namespace content::bus
