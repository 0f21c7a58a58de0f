/*
 * Blends from the position read in Begin to a fixed end and adds a parabolic height on y. The
 * object is looked up through its handle each time, and a null result skips the step.
 */
#include "platform/tween/JumpTweenCore.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
struct HopShape {
    static constexpr float kParabolaScale = 4.f;  // 4 v (1 - v) peaks at 1 when v = 0.5
};
}  // namespace

JumpTweenCore::JumpTweenCore(Transform& transform, const Vector3& end, float jumpPower, int numJumps,
                             float duration)
    : TweenCore(duration), owner_(transform.gameObject()), end_(end), power_(jumpPower), jumps_(std::max(numJumps, 1)) {
    SetTarget(transform.gameObject());
}

void JumpTweenCore::Begin() {
    if (GameObject* go = owner_.get()) from_ = go->transform().position();
}

float JumpTweenCore::HopHeight(float eased) const {
    float hops = std::clamp(eased, 0.f, 1.f) * static_cast<float>(jumps_);
    // With 3 jumps, eased 0.5 gives hops = 1.5 and v = 0.5, the top of the second hop; at eased 1,
    // v is 0, so the last hop lands.
    float v = hops - std::floor(hops);  // progress through the current hop
    return power_ * HopShape::kParabolaScale * v * (1.f - v);
}

void JumpTweenCore::Apply(double progress, int64_t loop) {
    auto eased = static_cast<float>(progress);
    GameObject* go = owner_.get();
    if (!go) return;
    Vector3 p = end_;
    float increments = Increments(loop);
    if (eased != 1.f || increments != 0.f) {
        // Increments shift the whole track: from 0 to 10 with increments 2, eased 0.5 gives 5 + 20
        // = 25.
        p = from_ * (1.f - eased) + end_ * eased + (end_ - from_) * increments;
        p.y += HopHeight(eased);
    }
    go->transform().SetPosition(p);
}

}  // namespace platform
