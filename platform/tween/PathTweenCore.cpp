/*
 * Begin builds the path from the transform's current position and the given points; Apply then
 * evaluates it and writes the result back to the transform.
 */
#include "platform/tween/PathTweenCore.h"

#include <algorithm>
#include <utility>

namespace platform {

PathTweenCore::PathTweenCore(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                             PathSpace space)
    : TweenCore(duration), owner_(transform.gameObject()), points_(std::move(points)), type_(type), space_(space) {
    SetTarget(transform.gameObject());
}

void PathTweenCore::Begin() {
    GameObject* go = owner_.get();
    if (!go) return;
    path_ = TweenPath(Read(go->transform()), points_, type_);
}

void PathTweenCore::Apply(double progress, int64_t loop) {
    auto eased = static_cast<float>(progress);
    GameObject* go = owner_.get();
    if (!go) return;
    // A path has no room before its start or past its end: overshooting eases stop there.
    Vector3 p = path_.Evaluate(std::clamp(eased, 0.f, 1.f));
    // Each increment adds the path's net displacement, so a path from 0 to 10 runs from 10 to 20
    // with increments 1.
    p += (path_.end() - path_.start()) * Increments(loop);
    Write(go->transform(), p);
}

Vector3 PathTweenCore::Read(const Transform& t) const {
    // Must choose the same space as Write, or an object under a moved parent would jump when the
    // tween starts.
    return space_ == PathSpace::World ? t.position() : t.localPosition();
}

void PathTweenCore::Write(Transform& t, const Vector3& p) const {
    if (space_ == PathSpace::World) {
        t.SetPosition(p);
    } else {
        t.SetLocalPosition(p);
    }
}

}  // namespace platform
