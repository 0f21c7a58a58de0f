/*
 * Stores a box as its centre and full size, and derives half size and opposite corners from them
 * on request.
 */
#pragma once
#include "platform/core/Math.h"

namespace platform {

// Axis-aligned box in world space.
struct Bounds {
    Vector3 center{0.f};
    Vector3 size{0.f};
    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    bool Contains(const Vector3& p) const;
    void Encapsulate(const Bounds& other);
};

}  // namespace platform
