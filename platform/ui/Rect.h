#pragma once
// An axis-aligned rectangle in pixels, origin bottom left.
#include "platform/core/Math.h"

namespace platform {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Min edges inclusive, max edges exclusive, so neighbours never share a point.
    bool Contains(const Vector2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    static Rect MinMax(const Vector2& lo, const Vector2& hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
