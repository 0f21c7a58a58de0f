#pragma once
// The walkable area and its queries. Built once from plain boxes (ground to
// walk on, obstacles to walk around); Recast and Detour stay behind detail/.
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

namespace navigation_detail {
class DetourMesh;
}

struct NavMeshBuildSettings {
    float cellSize = 0.2f;      // horizontal voxel size
    float cellHeight = 0.1f;    // vertical voxel size
    float agentRadius = 0.4f;   // obstacles are kept this far from the walkable area's edge
    float agentHeight = 2.f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.f;  // degrees
};

// A box in world space: centre, rotation and half of each edge.
struct NavMeshBox {
    Vector3 center{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    Vector3 halfExtents{0.5f};
    bool walkable = true;  // false: an obstacle; nothing on or under it is walkable
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    std::vector<Vector3> corners;  // from the start to the (projected) target
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // None when nothing walkable came out of the boxes.
    static std::unique_ptr<NavMesh> Build(const std::vector<NavMeshBox>& boxes, const NavMeshBuildSettings& settings = {});

    // The walkable point nearest to p within maxDistance (horizontally and vertically).
    bool SamplePosition(const Vector3& p, float maxDistance, Vector3* hit) const;
    // A path of corners from from to the walkable point nearest to to. A target
    // that cannot be reached gives a partial path to the nearest reachable point.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath* path) const;

    int polygonCount() const;
    // The walkable area's triangles, for drawing and tests (three points each).
    std::vector<Vector3> Triangles() const;

private:
    explicit NavMesh(std::unique_ptr<navigation_detail::DetourMesh> mesh);
    std::unique_ptr<navigation_detail::DetourMesh> mesh_;
};

// The walkable area agents use; a surface sets it when it builds and clears it
// when it goes. Without one, agents walk straight on the ground plane.
class Navigation {
public:
    static const NavMesh* current();
    static void Set(std::unique_ptr<NavMesh> mesh);
    static void Clear() { Set(nullptr); }
};

}  // namespace platform
