#pragma once
// The road templates "Prefabs/Road/1" to "/21". Each has its root at the
// origin, a "PathLine" whose local points are the bus route, a "Finish" on
// its last point, "CheckPoints" with two to four box triggers straddling the
// route (the passengers' anchor, child 0, stands beside it, far enough that
// its waiting passengers stay outside the trigger), the road surface and a
// ground collider. Every road is laid out from one row of a small table.
#include <array>
#include <vector>

#include "bus_journey/JourneyNames.h"
#include "platform/core/Math.h"

namespace content::bus {

struct RoadLayout {
    int points;         // path points, at least 40
    float spacing;      // distance between points along the road
    float bend;         // sideways swing of the main bend
    float waves;        // main bends over the whole road
    float phase;        // where the first bend starts, radians
    float wobble;       // a quicker small swing on top
    int checkPointCount;
    std::array<float, 4> places;  // check points as shares of the road, first checkPointCount used
};

struct RoadRules {
    // Route length before the finish that holds no check point: a bus leaving
    // its last stop is long rid of the runners it left behind when it arrives.
    static constexpr float kFinishClearance = 35.f;
    // Road laid behind path point 0, where the bus starts: the longest bus
    // (11 m) and a little more, so no bus stands on grass.
    static constexpr float kLeadIn = 12.f;
};

struct RoadPaths {
    static constexpr const char* kFolder = game::JourneyNames::kRoadFolder;
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 21;
};

// The layout of road id (1 to 21).
const RoadLayout& RoadLayoutOf(int id);
// The route of a layout in the road's local space, first point at the origin.
std::vector<platform::Vector3> RoadRoute(const RoadLayout& layout);
// The last route point a check point may stand on: kFinishClearance before the end.
int LastStopIndex(const std::vector<platform::Vector3>& route);

// The route points the check points of a layout stand on, in route order.
std::vector<int> CheckPointIndices(const RoadLayout& layout, const std::vector<platform::Vector3>& route);

void RegisterRoads();

}  // namespace content::bus
