/*
 * Turns a row of layout numbers into a complete road under a root object. RegisterRoads stores one
 * builder per road id, each tied to its row of the constant layout table. When a builder runs,
 * BuildRoad samples the row into a list of points on a sine curve, and that list places the guide
 * line, finish, check points and obstacles. Surface and ground instead use a copy with an extra
 * point in front, so an index into the route is one too low for that copy.
 */
#include "bus_journey/JourneyNames.h"
#include "content/bus/RoadTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/bus/BusParts.h"
#include "content/bus/RoadObstacles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"

namespace content::bus {

using game::JourneyNames;
namespace {

// Road 21 opens the game: short, gentle, two stops.
constexpr std::array<RoadLayout, 21> kRoads{{
    {48, 3.5f, 6.f, 1.0f, 0.0f, 0.0f, 2, {0.30f, 0.70f}},                  // 1
    {52, 3.5f, 10.f, 1.5f, 0.5f, 0.0f, 3, {0.25f, 0.55f, 0.80f}},          // 2
    {56, 3.0f, 8.f, 2.0f, 1.0f, 1.5f, 3, {0.20f, 0.50f, 0.75f}},           // 3
    {60, 3.5f, 12.f, 1.0f, 2.0f, 0.0f, 2, {0.35f, 0.65f}},                 // 4
    {64, 3.0f, 7.f, 2.5f, 0.0f, 1.0f, 4, {0.20f, 0.45f, 0.65f, 0.85f}},    // 5
    {68, 3.5f, 14.f, 1.5f, 3.0f, 0.0f, 3, {0.25f, 0.60f, 0.85f}},          // 6
    {72, 3.0f, 9.f, 3.0f, 1.5f, 0.5f, 4, {0.18f, 0.40f, 0.62f, 0.84f}},    // 7
    {76, 3.5f, 11.f, 2.0f, 4.0f, 0.0f, 2, {0.30f, 0.72f}},                 // 8
    {80, 3.0f, 16.f, 1.5f, 0.8f, 2.5f, 3, {0.22f, 0.50f, 0.78f}},          // 9
    {50, 4.0f, 9.f, 2.0f, 2.5f, 0.0f, 3, {0.25f, 0.50f, 0.75f}},           // 10
    {84, 3.5f, 13.f, 2.5f, 5.0f, 1.5f, 4, {0.15f, 0.38f, 0.60f, 0.82f}},   // 11
    {58, 4.0f, 15.f, 1.0f, 1.2f, 0.0f, 2, {0.40f, 0.75f}},                 // 12
    {88, 3.0f, 10.f, 3.5f, 0.3f, 0.0f, 4, {0.20f, 0.40f, 0.60f, 0.80f}},   // 13
    {62, 4.0f, 18.f, 1.5f, 2.2f, 1.0f, 3, {0.28f, 0.55f, 0.82f}},          // 14
    {92, 3.0f, 12.f, 3.0f, 3.6f, 1.0f, 4, {0.16f, 0.36f, 0.58f, 0.80f}},   // 15
    {66, 4.0f, 20.f, 1.0f, 4.4f, 0.0f, 2, {0.33f, 0.66f}},                 // 16
    {96, 3.0f, 14.f, 2.5f, 1.8f, 1.5f, 3, {0.25f, 0.50f, 0.75f}},          // 17
    {70, 4.0f, 10.f, 4.0f, 0.6f, 0.0f, 4, {0.20f, 0.42f, 0.64f, 0.86f}},   // 18
    {100, 3.0f, 16.f, 2.0f, 2.8f, 2.5f, 3, {0.22f, 0.52f, 0.80f}},         // 19
    {74, 4.0f, 22.f, 1.5f, 5.5f, 1.0f, 4, {0.18f, 0.40f, 0.62f, 0.85f}},   // 20
    {44, 3.5f, 5.f, 1.0f, 0.0f, 0.0f, 2, {0.35f, 0.70f}},                  // 21
}};

// The heights here form a stack: the grass ends at 0, the road at 0.01 and the dashes at 0.02. Two
// flat faces at one height would flicker, so keep the steps between them.
struct RoadLook {
    static constexpr uint32_t kRoad = 0x555B66;
    static constexpr uint32_t kDash = 0xF2F2F2;
    static constexpr uint32_t kGrass = 0x7CC96B;
    static constexpr uint32_t kStop = 0xFFB52E;
    static constexpr uint32_t kPole = 0x1E2430;
    static constexpr float kWidth = 7.f;
    static constexpr float kSurfaceThickness = 0.1f;
    static constexpr float kSurfaceTop = 0.01f;   // just above the grass
    static constexpr float kDashWidth = 0.25f;
    static constexpr float kDashShare = 0.45f;    // of a segment's length
    static constexpr float kDashTop = 0.02f;
    static constexpr float kSegmentOverlap = 0.6f;
    static constexpr float kGroundMargin = 25.f;  // grass beyond the road on every side
    static constexpr float kGroundDepth = 1.f;
    static constexpr uint32_t kLine = 0x666C77;
    static constexpr float kLineWidth = 0.3f;
    static constexpr float kTau = 6.28318530718f;
};

struct CheckPointLook {
    static constexpr platform::Vector3 kTriggerSize{9.f, 4.f, 8.f};  // across, up, along the road
    static constexpr float kAnchorSide = 8.f;   // beside the route, to the right
    static constexpr int kEdgePoints = 3;       // never this close to either end
    static constexpr platform::Vector3 kZoneSize{9.f, 0.01f, 8.f};
    static constexpr float kZoneTop = 0.03f;
    static constexpr platform::Vector3 kPoleSize{0.15f, 2.5f, 0.15f};
    static constexpr platform::Vector3 kSignSize{0.9f, 0.6f, 0.08f};
    static constexpr platform::Vector3 kPolePlace{5.f, 1.25f, 3.5f};
    // A white edge around the pad and a white bar across the road where the bus stops.
    static constexpr uint32_t kMarking = 0xFFFFFF;
    static constexpr float kEdge = 0.35f;
    static constexpr float kEdgeTop = 0.025f;   // between the road and the pad
    static constexpr platform::Vector3 kBarSize{7.f, 0.01f, 0.7f};
    static constexpr float kBarTop = 0.04f;     // over the pad
    static constexpr float kBarAhead = 3.f;     // from the pad's middle, along the road
};

// The sizes depend on each other: the banner's 10.4 is twice the post offset of 5 plus one post
// width of 0.4, and its middle at 4.6 plus half of 0.8 ends level with the 5 high posts.
struct FinishLook {
    static constexpr uint32_t kColor = 0xFFB52E;
    static constexpr float kPostSide = 5.f;
    static constexpr platform::Vector3 kPostSize{0.4f, 5.f, 0.4f};
    static constexpr platform::Vector3 kBarSize{10.4f, 0.8f, 0.4f};
    static constexpr float kBarHeight = 4.6f;
};

// Height is dropped before normalizing, so the result only turns about the vertical axis. The two
// points must differ in x or z, or there is no direction to take; route points do, as z grows by
// the spacing at each one.
platform::Quaternion YawAlong(const platform::Vector3& from, const platform::Vector3& to) {
    platform::Vector3 d = to - from;
    d.y = 0.f;
    return platform::LookRotation(platform::V3::Normalized(d));
}

// The bus's guide. Not drawn: a line over the road reads as a debug line
// and would cross the pads; the dashes show the way.
void BuildPathLine(platform::Transform& root, const std::vector<platform::Vector3>& route) {
    platform::GameObject* path = AddChild(root, JourneyNames::kPathLine, platform::Vec3::zero);
    auto* line = path->AddComponent<platform::LineRenderer>();
    line->color = platform::Color::Hex(RoadLook::kLine);
    line->width = RoadLook::kLineWidth;
    line->SetPositions(route);
    line->SetEnabled(false);
}

// The points the road is laid along: the route with a lead-in behind its start.
std::vector<platform::Vector3> SurfacePoints(const std::vector<platform::Vector3>& route) {
    std::vector<platform::Vector3> points;
    // A single point gives no direction to extend the road in, so shorter routes come back
    // unchanged.
    if (route.size() >= 2) {
        platform::Vector3 back = route[0] - route[1];
        back.y = 0.f;
        points.push_back(route[0] + platform::V3::Normalized(back) * RoadRules::kLeadIn);
    }
    points.insert(points.end(), route.begin(), route.end());
    return points;
}

// Lays one slab between each pair of neighbouring points, so fewer than two points give no slabs.
// Writing the test as i + 1 < size also keeps an empty list from wrapping the unsigned count.
void BuildSurface(platform::Transform& root, const std::vector<platform::Vector3>& route) {
    platform::GameObject* surface = AddChild(root, "Surface", platform::Vec3::zero);
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        platform::Vector3 mid = (route[i] + route[i + 1]) * 0.5f;
        float length = platform::V3::Distance(route[i], route[i + 1]);
        platform::Quaternion yaw = YawAlong(route[i], route[i + 1]);
        // A cube is placed by its middle, so half the thickness is taken off the wanted top: 0.01
        // - 0.05 puts the middle at -0.04, with most of the slab sunk in the grass.
        float surfaceY = RoadLook::kSurfaceTop - RoadLook::kSurfaceThickness * 0.5f;
        // Each slab is 0.6 longer than its segment, 0.3 past either end, which covers the wedge
        // that would open on the outside of a bend.
        AddShapeChild(surface->transform(), "Segment", platform::PrimitiveType::Cube, {mid.x, surfaceY, mid.z},
                      {RoadLook::kWidth, RoadLook::kSurfaceThickness, length + RoadLook::kSegmentOverlap},
                      RoadLook::kRoad, yaw);
        // Dashes go on even segments only. Segment 0 is the lead-in when called from BuildRoad, so
        // adding or removing that point shifts which route segments are marked.
        if (i % 2 != 0) continue;
        float dashY = RoadLook::kDashTop - RoadLook::kSurfaceThickness * 0.5f;
        AddShapeChild(surface->transform(), "Dash", platform::PrimitiveType::Cube, {mid.x, dashY, mid.z},
                      {RoadLook::kDashWidth, RoadLook::kSurfaceThickness, length * RoadLook::kDashShare},
                      RoadLook::kDash, yaw);
    }
}

// Covers the bounding box of the points plus 25 on each side. The list must not be empty, or the
// starting extremes of 1e30 would become the size.
void BuildGround(platform::Transform& root, const std::vector<platform::Vector3>& route) {
    platform::Vector3 lo(1e30f), hi(-1e30f);
    for (const platform::Vector3& p : route) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    platform::Vector3 size(hi.x - lo.x + 2.f * RoadLook::kGroundMargin, RoadLook::kGroundDepth,
                           hi.z - lo.z + 2.f * RoadLook::kGroundMargin);
    // With a depth of 1 the middle sits at -0.5, which puts the top face at height 0, the level
    // the route runs on.
    platform::Vector3 centre((lo.x + hi.x) * 0.5f, -RoadLook::kGroundDepth * 0.5f, (lo.z + hi.z) * 0.5f);
    platform::GameObject* ground = AddShapeChild(root, "Ground", platform::PrimitiveType::Cube, centre, size,
                                                 RoadLook::kGrass);
    // The collider repeats the slab's full size, so a change to one must be made to both.
    ground->AddComponent<platform::BoxCollider>()->size = size;
}

void BuildFinish(platform::Transform& root, const platform::Vector3& end, const platform::Quaternion& yaw) {
    platform::GameObject* finish = AddChild(root, JourneyNames::kFinish, end, yaw);
    platform::Transform& t = finish->transform();
    float postY = FinishLook::kPostSize.y * 0.5f;
    AddShapeChild(t, "PostLeft", platform::PrimitiveType::Cube, {-FinishLook::kPostSide, postY, 0.f},
                  FinishLook::kPostSize, FinishLook::kColor);
    AddShapeChild(t, "PostRight", platform::PrimitiveType::Cube, {FinishLook::kPostSide, postY, 0.f},
                  FinishLook::kPostSize, FinishLook::kColor);
    AddShapeChild(t, "Banner", platform::PrimitiveType::Cube, {0.f, FinishLook::kBarHeight, 0.f}, FinishLook::kBarSize,
                  FinishLook::kColor);
}

// Builds one stop with its origin on the route and its z axis along the road. Numbers start at 1
// and go into the object's name.
void BuildCheckPoint(platform::Transform& container, int number, const platform::Vector3& at,
                     const platform::Quaternion& yaw) {
    std::string name = "CheckPoint" + std::to_string(number);
    platform::GameObject* point = AddChild(container, name.c_str(), at, yaw);
    auto* trigger = point->AddComponent<platform::BoxCollider>();
    trigger->size = CheckPointLook::kTriggerSize;
    // Raised by half its height of 4, so the trigger box reaches from the road up to 4 instead of
    // being half buried.
    trigger->center = {0.f, CheckPointLook::kTriggerSize.y * 0.5f, 0.f};
    trigger->SetTrigger(true);
    platform::Transform& t = point->transform();
    // Child 0: the passengers gather here, beside the road and clear of the trigger.
    AddChild(t, "Anchor", {CheckPointLook::kAnchorSide, 0.f, 0.f});
    using C = CheckPointLook;
    // The edge is a larger slab under the pad, 9.7 by 8.7 against 9 by 8, so 0.35 of white shows
    // all round. Upper faces rise from edge 0.03 to pad 0.035 to bar 0.045, all above the dashes
    // at 0.02.
    AddShapeChild(t, "Edge", platform::PrimitiveType::Cube, {0.f, C::kEdgeTop, 0.f},
                  C::kZoneSize + platform::Vector3{2.f * C::kEdge, 0.f, 2.f * C::kEdge}, C::kMarking);
    AddShapeChild(t, "Zone", platform::PrimitiveType::Cube, {0.f, C::kZoneTop, 0.f}, C::kZoneSize, RoadLook::kStop);
    AddShapeChild(t, "StopBar", platform::PrimitiveType::Cube, {0.f, C::kBarTop, C::kBarAhead}, C::kBarSize,
                  C::kMarking);
    // The pole stands at x 5, just outside the edge slab's 4.85, and its middle height of 1.25 is
    // half its length, so its foot meets the ground.
    platform::GameObject* pole = AddShapeChild(t, "Pole", platform::PrimitiveType::Cylinder, CheckPointLook::kPolePlace,
                                               CheckPointLook::kPoleSize, RoadLook::kPole);
    // The offset is measured from the pole's middle, and half the pole's height leads to its top.
    AddShapeChild(pole->transform(), "Sign", platform::PrimitiveType::Cube,
                  {0.f, CheckPointLook::kPoleSize.y * 0.5f, 0.f}, CheckPointLook::kSignSize, RoadLook::kStop);
}

void BuildCheckPoints(platform::Transform& root, const RoadLayout& layout, const std::vector<platform::Vector3>& route) {
    platform::GameObject* container = AddChild(root, JourneyNames::kCheckPoints, platform::Vec3::zero);
    int number = 0;
    for (int index : CheckPointIndices(layout, route)) {
        // The heading runs from the point before the stop to the point after it, which evens out
        // the bend at the stop itself. The index therefore needs a neighbour on both sides.
        platform::Quaternion yaw = YawAlong(route[static_cast<size_t>(index - 1)], route[static_cast<size_t>(index + 1)]);
        BuildCheckPoint(container->transform(), ++number, route[static_cast<size_t>(index)], yaw);
    }
}

// Needs a route of at least two points, since the finish takes its heading from the last two. The
// obstacles get the plain route, not the longer laid one, so their indices match those of the
// check points.
void BuildRoad(int id, const RoadLayout& layout, platform::GameObject& root) {
    std::vector<platform::Vector3> route = RoadRoute(layout);
    platform::Transform& t = root.transform();
    BuildPathLine(t, route);
    BuildFinish(t, route.back(), YawAlong(route[route.size() - 2], route.back()));
    BuildCheckPoints(t, layout, route);
    BuildObstacles(t, id, layout, route);
    const std::vector<platform::Vector3> laid = SurfacePoints(route);
    BuildSurface(t, laid);
    BuildGround(t, laid);
}

}  // namespace

// Turns each place, a share of the route from 0 to 1, into a point index. With 48 points the last
// index is 47, so 0.30 gives 14.1, rounded to 14, and 0.70 gives 32.9, rounded to 33. The order of
// the places is kept and equal indices are not merged.
std::vector<int> CheckPointIndices(const RoadLayout& layout, const std::vector<platform::Vector3>& route) {
    std::vector<int> indices;
    int last = static_cast<int>(route.size()) - 1;
    for (int i = 0; i < layout.checkPointCount; ++i) {
        int index = static_cast<int>(std::lround(layout.places[static_cast<size_t>(i)] * static_cast<float>(last)));
        // Clamping needs a lower bound no greater than the upper one, so the route must have at
        // least 7 points. Index 3 itself is allowed.
        index = std::clamp(index, CheckPointLook::kEdgePoints, last - CheckPointLook::kEdgePoints);
        // The finish clearance is a distance while the clamp counts points, so the stop may be
        // pulled back further here.
        indices.push_back(std::min(index, LastStopIndex(route)));
    }
    return indices;
}

// An id outside the range gets the nearest road's layout instead of failing. The reference points
// into the constant table and stays valid for the whole run, which the builders in RegisterRoads
// rely on.
const RoadLayout& RoadLayoutOf(int id) {
    int index = std::clamp(id, RoadPaths::kFirstId, RoadPaths::kLastId) - RoadPaths::kFirstId;
    return kRoads[static_cast<size_t>(index)];
}

// Steps z evenly and swings x with two sines, the quick one at three times the rate. Points lie at
// least one spacing apart, and further where x changes. A layout needs two points or more, as one
// would divide zero by zero.
std::vector<platform::Vector3> RoadRoute(const RoadLayout& layout) {
    std::vector<platform::Vector3> route;
    route.reserve(static_cast<size_t>(layout.points));
    float last = static_cast<float>(layout.points - 1);
    for (int i = 0; i < layout.points; ++i) {
        float t = static_cast<float>(i) / last;
        // Taking off sin(phase) makes the road start at x 0 whatever the phase. With bend 6, one
        // wave and phase 0, x reaches 6 a quarter of the way along.
        float main = layout.bend * (std::sin(RoadLook::kTau * layout.waves * t + layout.phase) - std::sin(layout.phase));
        float quick = layout.wobble * std::sin(3.f * RoadLook::kTau * layout.waves * t);
        route.emplace_back(main + quick, 0.f, static_cast<float>(i) * layout.spacing);
    }
    return route;
}

// Walks back from the end, adding up segment lengths until the clearance is met. For a clearance
// of 12 and segments of 3.5, four steps make 14, so 48 points would give index 43. A route shorter
// than the clearance gives 0, an empty one -1.
int LastStopIndex(const std::vector<platform::Vector3>& route) {
    float clear = 0.f;
    int index = static_cast<int>(route.size()) - 1;
    while (index > 0 && clear < RoadRules::kFinishClearance) {
        clear += platform::V3::Distance(route[static_cast<size_t>(index - 1)], route[static_cast<size_t>(index)]);
        --index;
    }
    return index;
}

void RegisterRoads() {
    for (int id = RoadPaths::kFirstId; id <= RoadPaths::kLastId; ++id) {
        const RoadLayout& layout = RoadLayoutOf(id);
        // The id is captured by value because the loop variable is gone once a builder runs later.
        // The layout can be held by reference because it refers to the table, not to a local copy.
        platform::Resources::RegisterPrefab(RoadPaths::kFolder + std::to_string(id),
                                            [id, &layout](platform::GameObject& root) { BuildRoad(id, layout, root); });
    }
}

}  // namespace content::bus
