#pragma once
// Triangles of the unit shapes (see SceneDrawList.h), three points a
// triangle. The renderer shades faces flat, so no normals are needed.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

// Tessellation for a phone's screen: a passenger's head or a wheel covers a
// few dozen pixels, where 16 faces around read as round; more only feeds a
// software rasteriser triangles smaller than a pixel.
struct PrimitiveDetail {
    static constexpr int kSlices = 16;  // around the sphere and cylinder
    static constexpr int kSphereStacks = 8;
};

// Cube, Sphere, Cylinder and Plane; other shapes give none. The closed
// shapes wind counter-clockwise seen from outside; the plane has no outside.
std::vector<Vector3> UnitTriangles(PrimitiveType shape);

}  // namespace platform
