#pragma once
// Triangles of the unit shapes (see SceneDrawList.h), three points a
// triangle. The renderer shades faces flat, so no normals are needed.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

struct PrimitiveDetail {
    static constexpr int kSlices = 24;       // around the sphere and cylinder
    static constexpr int kSphereStacks = 14;
};

// Cube, Sphere, Cylinder and Plane; other shapes give none.
std::vector<Vector3> UnitTriangles(PrimitiveType shape);

}  // namespace platform
