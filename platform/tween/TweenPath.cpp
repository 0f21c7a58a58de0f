/*
 * Turns a list of points into a path that can be read by distance, so equal steps of the fraction
 * cover about equal lengths. The constructor drops repeated points and Measure stores the running
 * length at sample points. Evaluate searches that table and lets PointOn compute the position.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace platform {

TweenPath::TweenPath(const Vector3& start, const std::vector<Vector3>& points, PathType type) : type_(type) {
    points_.push_back(start);
    for (const Vector3& p : points) {
        // Compared with the last point kept, so a run of close points cannot creep along
        // unnoticed. The start is always kept, so points_ is never empty.
        if (glm::distance(p, points_.back()) > TweenPathConstants::kSamePointDistance) points_.push_back(p);
    }
    Measure();
}

void TweenPath::Measure() {
    // A straight segment needs only its end, because length grows evenly along it.
    int steps = type_ == PathType::CatmullRom ? TweenPathConstants::kCurveSamplesPerSegment : 1;
    samples_.clear();
    // Every bill's flight measures its curve: one allocation, not a doubling series.
    samples_.reserve(1 + static_cast<size_t>(steps) * (points_.size() - 1));
    samples_.push_back(Sample{});
    Vector3 last = points_.front();
    float total = 0.f;
    for (uint32_t seg = 0; seg + 1 < points_.size(); ++seg) {
        for (int i = 1; i <= steps; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(steps);
            Vector3 p = PointOn(seg, u);
            total += glm::distance(last, p);
            last = p;
            samples_.push_back(Sample{seg, u, total});
        }
    }
}

Vector3 TweenPath::Evaluate(float fraction) const {
    // Written so that NaN also gives the start.
    if (points_.size() < 2 || !(fraction > 0.f)) return start();
    if (fraction >= 1.f || length() <= 0.f) return end();
    float wanted = fraction * length();
    // Finds the first sample longer than wanted. The first sample has length 0 and wanted is above
    // 0, so a sample before it exists.
    auto after = std::upper_bound(samples_.begin(), samples_.end(), wanted,
                                  [](float v, const Sample& s) { return v < s.length; });
    if (after == samples_.end()) return end();
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    float span = b.length - a.length;
    float alpha = span > 0.f ? (wanted - a.length) / span : 0.f;
    // With lengths 0, 3 and 4 on a linear path, wanted 3.5 falls between the last two. The sample
    // at 3 has u = 1 in segment 0, so u restarts at 0 and gives 0.5 in segment 1.
    float fromU = a.segment == b.segment ? a.u : 0.f;  // a ends the previous segment
    return PointOn(b.segment, fromU + (b.u - fromU) * alpha);
}

// Mirrored end points give the curve's first and last segments a natural tangent.
Vector3 TweenPath::ControlBefore(uint32_t segment) const {
    // Needs at least two points: 0 and 3 give -3.
    return segment > 0 ? points_[segment - 1] : 2.f * points_[0] - points_[1];
}

Vector3 TweenPath::ControlAfter(uint32_t segment) const {
    size_t next = segment + 2;
    if (next < points_.size()) return points_[next];
    return 2.f * points_[segment + 1] - points_[segment];
}

Vector3 TweenPath::PointOn(uint32_t segment, float u) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 * (1.f - u) + p2 * u;
    Vector3 p0 = ControlBefore(segment);
    Vector3 p3 = ControlAfter(segment);
    float u2 = u * u;
    float u3 = u2 * u;
    // Catmull-Rom: u = 0 gives p1 and u = 1 gives p2, so the curve passes through the points. The
    // tangent at p1 is half of p2 - p0, which neighbouring segments share, so there is no kink.
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

}  // namespace platform
