#pragma once
// Walks a transform along a path that starts where the transform is when the
// tween starts.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPath.h"

namespace platform {

class PathTweenCore final : public TweenCore {
public:
    PathTweenCore(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                  PathSpace space);

protected:
    void Begin() override;
    void Apply(double eased, int64_t loop) override;
    bool Writable() const override { return owner_.get() != nullptr; }

private:
    Vector3 Read(const Transform& t) const;
    void Write(Transform& t, const Vector3& p) const;

    Handle<GameObject> owner_;
    std::vector<Vector3> points_;
    PathType type_;
    PathSpace space_;
    TweenPath path_;
};

}  // namespace platform
