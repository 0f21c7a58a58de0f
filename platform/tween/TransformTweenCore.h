#pragma once
// Moves, turns or scales one transform from its value at the start to a goal.
// Rotations go the shortest way on each Euler axis.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenCore.h"

namespace platform {

enum class TransformProperty { Position, LocalPosition, Rotation, LocalRotation, LocalScale };

struct TweenAxes {
    static constexpr uint8_t kX = 1, kY = 2, kZ = 4;
    static constexpr uint8_t kAll = kX | kY | kZ;
};

class TransformTweenCore final : public TweenCore {
public:
    TransformTweenCore(Transform& transform, TransformProperty property, const Vector3& to, float duration,
                       uint8_t axes = TweenAxes::kAll);

protected:
    void Begin() override;
    void Apply(double eased, int64_t loop) override;
    bool Writable() const override { return owner_.get() != nullptr; }

private:
    bool IsRotation() const;
    Vector3 Read(const Transform& t) const;
    void Write(Transform& t, const Vector3& value) const;

    Handle<GameObject> owner_;  // the transform lives in its object
    TransformProperty property_;
    uint8_t axes_;
    Vector3 from_{0.f};
    Vector3 to_;
    Vector3 change_{0.f};
};

}  // namespace platform
