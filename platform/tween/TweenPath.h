#pragma once
// The shape of a path tween: straight segments or a Catmull-Rom curve through
// the points, walked at constant speed (progress measured along its length).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

struct TweenPathConstants {
    // Curve samples per segment for measuring length; straight segments need one.
    static constexpr int kCurveSamplesPerSegment = 64;
    // Points closer than this to the previous one are dropped (no zero-length segments).
    static constexpr float kSamePointDistance = 1e-5f;
};

class TweenPath {
public:
    TweenPath() = default;
    // The path starts at start and passes through points (a first point equal to
    // start is not repeated).
    TweenPath(const Vector3& start, const std::vector<Vector3>& points, PathType type);

    // The point at fraction of the length; 0 is the start and 1 the last point exactly.
    Vector3 Evaluate(float fraction) const;
    float length() const { return samples_.empty() ? 0.f : samples_.back().length; }
    Vector3 start() const { return points_.empty() ? Vector3(0.f) : points_.front(); }
    Vector3 end() const { return points_.empty() ? Vector3(0.f) : points_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

private:
    struct Sample {
        uint32_t segment = 0;
        float u = 0.f;       // parameter along the segment
        float length = 0.f;  // length from the start
    };

    void Measure();
    Vector3 PointOn(uint32_t segment, float u) const;
    Vector3 ControlBefore(uint32_t segment) const;
    Vector3 ControlAfter(uint32_t segment) const;

    std::vector<Vector3> points_;
    std::vector<Sample> samples_;
    PathType type_ = PathType::Linear;
};

}  // namespace platform
