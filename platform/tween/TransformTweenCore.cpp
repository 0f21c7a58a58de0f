/*
 * Reads the start value of one transform property in Begin, keeps the change towards the goal, and
 * blends between them in Apply. The game object is looked up through its handle on each use, so no
 * transform pointer is kept between updates. Read and Write choose the property, and Write also
 * applies the axis mask.
 */
#include "platform/tween/TransformTweenCore.h"

namespace platform {

TransformTweenCore::TransformTweenCore(Transform& transform, TransformProperty property, const Vector3& to,
                                       float duration, uint8_t axes)
    : TweenCore(duration), owner_(transform.gameObject()), property_(property), axes_(axes), to_(to) {
    // Tween::SetTarget can replace this target later, so the written object is also watched
    // through owner_ and Writable().
    SetTarget(transform.gameObject());
}

bool TransformTweenCore::IsRotation() const {
    return property_ == TransformProperty::Rotation || property_ == TransformProperty::LocalRotation;
}

void TransformTweenCore::Begin() {
    GameObject* go = owner_.get();
    if (!go) return;
    from_ = Read(go->transform());
    if (!IsRotation()) {
        change_ = to_ - from_;
        return;
    }
    // From 350 to 10 degrees the change is +20, not -340, so the blend runs towards 370 and passes
    // 360 halfway.
    for (int i = 0; i < 3; ++i) change_[i] = Mathf::DeltaAngle(from_[i], to_[i]);
}

void TransformTweenCore::Apply(double progress, int64_t loop) {
    auto eased = static_cast<float>(progress);
    GameObject* go = owner_.get();
    if (!go) return;
    float increments = Increments(loop);
    Vector3 value = to_;  // the end is written as given, not as start + change
    // Exactly 1 without increments keeps to_, so that rotation ends on 10 and not 370. An
    // incremental move from 0 to 5 at the end of loop 2 gives 5 + 5 * 2 = 15. Progress is not
    // clamped, so an overshooting ease goes past the goal.
    if (eased != 1.f || increments != 0.f) {
        Vector3 goal = from_ + change_;
        value = from_ * (1.f - eased) + goal * eased + change_ * increments;
    }
    Write(go->transform(), value);
}

Vector3 TransformTweenCore::Read(const Transform& t) const {
    switch (property_) {
        case TransformProperty::Position: return t.position();
        case TransformProperty::LocalPosition: return t.localPosition();
        case TransformProperty::Rotation: return t.eulerAngles();
        case TransformProperty::LocalRotation: return t.localEulerAngles();
        case TransformProperty::LocalScale: return t.localScale();
    }
    return Vector3(0.f);
}

void TransformTweenCore::Write(Transform& t, const Vector3& value) const {
    Vector3 v = value;
    // With kX | kZ, y is read back at the moment of writing and put back unchanged.
    if (axes_ != TweenAxes::kAll) {
        // Single-axis tweens leave the other axes to whoever else moves them.
        Vector3 current = Read(t);
        if (!(axes_ & TweenAxes::kX)) v.x = current.x;
        if (!(axes_ & TweenAxes::kY)) v.y = current.y;
        if (!(axes_ & TweenAxes::kZ)) v.z = current.z;
    }
    switch (property_) {
        case TransformProperty::Position: t.SetPosition(v); break;
        case TransformProperty::LocalPosition: t.SetLocalPosition(v); break;
        case TransformProperty::Rotation: t.SetEulerAngles(v); break;
        case TransformProperty::LocalRotation: t.SetLocalEulerAngles(v); break;
        case TransformProperty::LocalScale: t.SetLocalScale(v); break;
    }
}

}  // namespace platform
