/*
 * Picks a curve from a table indexed by the enum's value. EaseValue settles both ends, NaN and
 * unknown values itself, so table entries only see t strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

#include "platform/core/Math.h"

namespace platform {
namespace {

using EaseFn = float (*)(float);

float Cube(float v) { return v * v * v; }

constexpr float kHalfPi = Mathf::PI / 2.f;

// One row per Ease, in the enum's order.
constexpr std::array<EaseFn, EaseConstants::kCount> kEaseTable = {
    [](float t) { return t; },
    [](float t) { return 1.f - std::cos(t * kHalfPi); },
    [](float t) { return std::sin(t * kHalfPi); },
    [](float t) { return -(std::cos(Mathf::PI * t) - 1.f) / 2.f; },
    [](float t) { return t * t; },
    [](float t) { return t * (2.f - t); },
    [](float t) { return t < 0.5f ? 2.f * t * t : 1.f - (2.f - 2.f * t) * (2.f - 2.f * t) / 2.f; },
    [](float t) { return Cube(t); },
    [](float t) { return 1.f - Cube(1.f - t); },
    [](float t) { return t < 0.5f ? 4.f * Cube(t) : 1.f - Cube(2.f - 2.f * t) / 2.f; },
    [](float t) {
        // At t = 0.5 this gives 1 - 0.338 + 0.425 = 1.088, already past the end value.
        constexpr float c1 = EaseConstants::kBackOvershoot;
        constexpr float c3 = c1 + 1.f;
        return 1.f + c3 * Cube(t - 1.f) + c1 * (t - 1.f) * (t - 1.f);
    },
};

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.f)) return 0.f;  // also NaN
    if (t >= 1.f) return 1.f;
    auto index = static_cast<size_t>(ease);
    // A number cast to Ease from outside the enum, negative ones included, runs linear instead of
    // reading past the table.
    if (index >= kEaseTable.size()) return t;
    return kEaseTable[index](t);
}

}  // namespace platform
