#pragma once
// Moves a transform to an end point in a number of hops: the ground track runs
// straight from start to end while each hop rises to the jump power and lands.
#include "platform/core/GameObject.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class JumpTweenCore final : public TweenCore {
public:
    JumpTweenCore(Transform& transform, const Vector3& end, float jumpPower, int numJumps, float duration);

protected:
    void Begin() override;
    void Apply(double eased, int64_t loop) override;
    bool Writable() const override { return owner_.get() != nullptr; }

private:
    float HopHeight(float eased) const;

    Handle<GameObject> owner_;
    Vector3 from_{0.f};
    Vector3 end_;
    float power_;
    int jumps_;
};

}  // namespace platform
