/*
 * Implements the scalar, vector and rotation helpers as functions without shared state; SmoothDamp
 * alone carries a value between calls, through its velocity argument. Rotations are built from
 * axis and angle or from an orthonormal basis, and angles are in degrees at the interface but
 * radians inside. Much of the branching handles degenerate input such as zero, parallel or
 * opposite vectors, where a division or an axis would be undefined.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace platform {

// Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives r 1, g 128/255 (about 0.502) and b 0.
Color Color::Hex(uint32_t rgb, float alpha) {
    return Color{((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (r < 0.f) r += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
    if (r >= 360.f) r -= 360.f;
    return r;
}
}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float len = glm::length(axis);
    if (len < 1e-8f) return kIdentityRotation;
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion Euler(const Vector3& d) {
    // The rightmost factor acts first. ToEuler extracts in the same YXZ order, so changing one
    // means changing both.
    return AngleAxis(d.y, Vec3::up) * AngleAxis(d.x, Vec3::right) * AngleAxis(d.z, Vec3::forward);
}

Vector3 ToEuler(const Quaternion& q) {
    glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    float y = 0.f, x = 0.f, z = 0.f;
    glm::extractEulerAngleYXZ(m, y, x, z);
    return Vector3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-8f) return kIdentityRotation;
    Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Looking straight along up: pick any perpendicular for right.
        x = glm::cross(std::fabs(z.y) < 0.99f ? Vec3::up : Vec3::forward, z);
    }
    x = glm::normalize(x);
    // z and x are perpendicular unit vectors here, so y is one too. The up argument need not be
    // unit length or perpendicular to forward.
    Vector3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = V3::Normalized(from), b = V3::Normalized(to);
    if (glm::length(a) < 1e-8f || glm::length(b) < 1e-8f) return kIdentityRotation;
    float d = glm::clamp(glm::dot(a, b), -1.f, 1.f);
    if (d > 0.999999f) return kIdentityRotation;
    // Opposite directions have no usable cross product, so this makes a half turn about an axis
    // perpendicular to a. If a lies along right, the first cross product is zero and up is used
    // instead.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vec3::right, a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(a, b)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation; fabs treats them alike and keeps the result within 0 to 180.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.f * std::acos(std::min(d, 1.f)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    if (angle < 1e-5f) return to;
    // With 90 degrees between them and maxDegrees 30, t is 1/3. The cap at 1 prevents overshoot.
    return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

namespace Mathf {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// floor rounds down for negatives too: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding errors at the ends.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
// For length 3 and t 4, Repeat gives 4 and the result is 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
// Signed shortest turn, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
bool Approximately(float a, float b) {
    // The tolerance is relative for large values but never below 8e-6, so comparisons near zero
    // still work.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.f);
}
// Critically damped spring step; the caller keeps velocity between calls. From 0 to 10 at rest,
// with smoothTime 1 and deltaTime 0.5, omega is 2, e about 0.368, and the result about 2.63 with
// velocity about 7.37.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial, staying in (0, 1] for x of zero or more.
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    float t = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = t + (change + temp) * e;
    // True once the step has reached or passed the target, which is then returned exactly with
    // zero velocity. The deltaTime test avoids 0 / 0.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = deltaTime > 0.f ? (out - target) / deltaTime : 0.f;
    }
    return out;
}
}  // namespace Mathf

namespace V3 {
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float Magnitude(const Vector3& v) { return glm::length(v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
Vector3 Normalized(const Vector3& v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector3(0.f);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len < 1e-8f) return target;
    return current + d / len * maxDistance;
}
// Direction and length are interpolated separately: (2,0,0) to (0,4,0) at t 0.5 points 45 degrees
// between them with length 3.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-8f || lb < 1e-8f) return LerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float d = glm::clamp(glm::dot(na, nb), -1.f, 1.f);
    float theta = std::acos(d);
    float len = la + (lb - la) * t;
    // sin(theta) is close to zero for nearly parallel vectors, so the division further down would
    // be unstable.
    if (theta < 1e-5f) return Normalized(LerpUnclamped(na, nb, t)) * len;
    Vector3 dir;
    if (Mathf::PI - theta < 1e-4f) {
        // Opposite vectors: turn about any perpendicular axis.
        Vector3 axis = glm::cross(na, Vec3::up);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(na, Vec3::right);
        dir = glm::angleAxis(theta * t, glm::normalize(axis)) * na;
    } else {
        float s = std::sin(theta);
        dir = na * (std::sin((1.f - t) * theta) / s) + nb * (std::sin(t * theta) / s);
    }
    return Normalized(dir) * len;
}
float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / denom, -1.f, 1.f)));
}
// The sign follows axis · (from × to): forward to right about up gives +90. A zero product keeps
// the angle positive.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = Angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    return s < 0.f ? -a : a;
}
Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    float sq = glm::dot(n, n);
    if (sq < 1e-15f) return v;
    // Dividing by the squared length lets n have any length: v (1,2,3) with n (0,2,0) gives
    // (1,0,3).
    return v - n * (glm::dot(v, n) / sq);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float l = glm::length(v);
    return l > maxLength && l > 0.f ? v / l * maxLength : v;
}
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
}  // namespace V3

}  // namespace platform
