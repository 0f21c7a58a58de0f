/*
 * Builds the triangle lists of the unit shapes, each spanning -0.5 to 0.5 around the origin. The
 * shape builders emit triangles without care for winding, and UnitTriangles passes the closed ones
 * through Outward to turn them all the same way.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr float kHalf = 0.5f;

// Corners must follow the outline in order, as the quad is split along the diagonal from a to c.
void Quad(std::vector<Vector3>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Both faces of an axis list their corners in the same order, so one of them winds inwards until
// Outward turns it. Six faces give 36 points.
std::vector<Vector3> Cube() {
    std::vector<Vector3> out;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-kHalf, kHalf}) {
            // Two in-plane axes of this face.
            Vector3 n(0.f), u(0.f), v(0.f);
            n[axis] = side;
            u[(axis + 1) % 3] = kHalf;
            v[(axis + 2) % 3] = kHalf;
            Quad(out, n - u - v, n + u - v, n + u + v, n - u + v);
        }
    }
    return out;
}

// Slice 4 of 16 is a quarter turn, at (0, y, 0.5). Callers pass i + 1 up to kSlices, which comes
// back round to slice 0.
Vector3 OnCircle(int slice, float y) {
    const float a = 2.f * Mathf::PI * static_cast<float>(slice) / PrimitiveDetail::kSlices;
    return {kHalf * std::cos(a), y, kHalf * std::sin(a)};
}

// Each slice adds two side triangles and one for each cap, 64 triangles in all.
std::vector<Vector3> Cylinder() {
    std::vector<Vector3> out;
    const Vector3 top(0.f, kHalf, 0.f), bottom(0.f, -kHalf, 0.f);
    for (int i = 0; i < PrimitiveDetail::kSlices; ++i) {
        Vector3 a0 = OnCircle(i, -kHalf), a1 = OnCircle(i + 1, -kHalf);
        Vector3 b0 = OnCircle(i, kHalf), b1 = OnCircle(i + 1, kHalf);
        Quad(out, a0, a1, b1, b0);
        out.insert(out.end(), {top, b1, b0, bottom, a0, a1});
    }
    return out;
}

// Stack 0 is the top pole, 4 the equator and 8 the bottom pole; the ring radius shrinks with the
// sine towards the poles.
Vector3 OnSphere(int slice, int stack) {
    const float polar = Mathf::PI * static_cast<float>(stack) / PrimitiveDetail::kSphereStacks;
    const float ring = std::sin(polar);
    const float a = 2.f * Mathf::PI * static_cast<float>(slice) / PrimitiveDetail::kSlices;
    return Vector3(ring * std::cos(a), std::cos(polar), ring * std::sin(a)) * kHalf;
}

std::vector<Vector3> Sphere() {
    std::vector<Vector3> out;
    const int last = PrimitiveDetail::kSphereStacks - 1;
    for (int s = 0; s <= last; ++s) {
        for (int i = 0; i < PrimitiveDetail::kSlices; ++i) {
            const Vector3 a0 = OnSphere(i, s), a1 = OnSphere(i + 1, s);
            const Vector3 b0 = OnSphere(i, s + 1), b1 = OnSphere(i + 1, s + 1);
            // The poles are fans: a quad there would give one empty triangle.
            if (s == 0) {
                out.insert(out.end(), {a0, b1, b0});
            } else if (s == last) {
                out.insert(out.end(), {a0, a1, b1});
            } else {
                Quad(out, a0, a1, b1, b0);
            }
        }
    }
    return out;
}

std::vector<Vector3> Plane() {
    std::vector<Vector3> out;
    Quad(out, {-kHalf, 0.f, -kHalf}, {kHalf, 0.f, -kHalf}, {kHalf, 0.f, kHalf}, {-kHalf, 0.f, kHalf});
    return out;
}

// Every triangle of a closed shape centred on the origin turned one way:
// counter-clockwise (right-handed) seen from outside, so back faces can be culled.
std::vector<Vector3> Outward(std::vector<Vector3> triangles) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        // The sum a + b + c points from the origin through the triangle's centre, so a negative
        // dot product means the normal faces inwards. Swapping two corners reverses it.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.f) std::swap(triangles[i + 1], triangles[i + 2]);
    }
    return triangles;
}

}  // namespace

std::vector<Vector3> UnitTriangles(PrimitiveType shape) {
    switch (shape) {
        case PrimitiveType::Cube: return Outward(Cube());
        case PrimitiveType::Sphere: return Outward(Sphere());
        case PrimitiveType::Cylinder: return Outward(Cylinder());
        // Left out of Outward: the plane passes through the origin, so that test would give zero
        // and decide nothing.
        case PrimitiveType::Plane: return Plane();
        default: return {};
    }
}

}  // namespace platform
