/*
 * Front door for starting and stopping tweens. Each starting function builds a core, registers it
 * with the current engine's runner and wraps it in the Tween or Sequence it returns. Delay, time
 * scale and target are set after registration, which is in time because cores advance only in the
 * runner's Update. Kill and IsTweening go to the same runner. With no runner an error is logged,
 * and callers get a handle around a null core, a count of 0 or false.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/CallTweenCore.h"
#include "platform/tween/JumpTweenCore.h"
#include "platform/tween/PathTweenCore.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TransformTweenCore.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTweenCore.h"

namespace platform::Tweens {
namespace {

// Looks the runner up afresh on each call, so nothing here keeps a pointer to an engine that may
// since have been replaced. Callers must handle null.
TweenRunner* Runner() {
    Engine* engine = Engine::Current();
    if (!engine || !engine->tweens()) {
        Log::Error("Tweens: no engine is running; the tween is not started");
        return nullptr;
    }
    return engine->tweens();
}

template <class Core, class... Args>
std::shared_ptr<Core> Start(Args&&... args) {
    // Checked before the core is built, so without a runner no argument is moved from and nothing
    // is allocated.
    TweenRunner* runner = Runner();
    if (!runner) return nullptr;
    auto core = std::make_shared<Core>(std::forward<Args>(args)...);
    // The runner gets its own shared pointer, so the tween keeps running even if the caller drops
    // the returned handle.
    runner->Add(core);
    return core;
}

template <class... Args>
Tween StartTransform(Args&&... args) {
    return Tween(Start<TransformTweenCore>(std::forward<Args>(args)...));
}

// The goal is copied into all three components, so the one that axis selects holds it whichever
// axis that is.
Tween AxisMove(Transform& t, float to, float duration, uint8_t axis) {
    return StartTransform(t, TransformProperty::LocalPosition, Vector3(to), duration, axis);
}

Tween AxisScale(Transform& t, float to, float duration, uint8_t axis) {
    return StartTransform(t, TransformProperty::LocalScale, Vector3(to), duration, axis);
}

}  // namespace

Tween Move(Transform& t, Vector3 to, float duration) {
    return StartTransform(t, TransformProperty::Position, to, duration);
}

Tween LocalMove(Transform& t, Vector3 to, float duration) {
    return StartTransform(t, TransformProperty::LocalPosition, to, duration);
}

Tween LocalMoveX(Transform& t, float to, float duration) { return AxisMove(t, to, duration, TweenAxes::kX); }
Tween LocalMoveY(Transform& t, float to, float duration) { return AxisMove(t, to, duration, TweenAxes::kY); }
Tween LocalMoveZ(Transform& t, float to, float duration) { return AxisMove(t, to, duration, TweenAxes::kZ); }

Tween Rotate(Transform& t, Vector3 eulerTo, float duration) {
    return StartTransform(t, TransformProperty::Rotation, eulerTo, duration);
}

Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration) {
    return StartTransform(t, TransformProperty::LocalRotation, eulerTo, duration);
}

Tween Scale(Transform& t, Vector3 to, float duration) {
    return StartTransform(t, TransformProperty::LocalScale, to, duration);
}

Tween Scale(Transform& t, float uniformTo, float duration) { return Scale(t, Vector3(uniformTo), duration); }
Tween ScaleX(Transform& t, float to, float duration) { return AxisScale(t, to, duration, TweenAxes::kX); }
Tween ScaleY(Transform& t, float to, float duration) { return AxisScale(t, to, duration, TweenAxes::kY); }
Tween ScaleZ(Transform& t, float to, float duration) { return AxisScale(t, to, duration, TweenAxes::kZ); }

// The points arrive by value and are moved on, so the core gets its own list without a second
// copy.
Tween Path(Transform& t, std::vector<Vector3> points, float duration, PathType type, PathSpace space) {
    return Tween(Start<PathTweenCore>(t, std::move(points), duration, type, space));
}

Tween Jump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
    return Tween(Start<JumpTweenCore>(t, end, jumpPower, numJumps, duration));
}

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
    std::function<void(double)> setter;
    // Wrapped only when there is a callback. A lambda around an empty function would itself count
    // as set, get past the empty check in ValueTweenCore::Apply and throw when called.
    if (onValue) setter = [fn = std::move(onValue)](double v) { fn(static_cast<float>(v)); };
    return Tween(Start<ValueTweenCore>(from, to, duration, std::move(setter)));
}

Tween Int(int from, int to, float duration, std::function<void(int)> onValue) {
    std::function<void(double)> setter;
    // Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3. A plain
    // cast would cut 2.9 down to 2.
    if (onValue) setter = [fn = std::move(onValue)](double v) { fn(static_cast<int>(std::lround(v))); };
    return Tween(Start<ValueTweenCore>(from, to, duration, std::move(setter)));
}

Tween Delayed(float delay, std::function<void()> fn) {
    auto core = Start<CallTweenCore>(std::move(fn));
    // Start returns null without a runner, so the core is tested before use.
    if (core) core->SetDelay(delay);
    return Tween(core);
}

Tween DelayedCall(Component& owner, float delay, std::function<void()> fn, bool unscaled) {
    auto core = Start<CallTweenCore>(std::move(fn));
    if (!core) return Tween();
    // Still ahead of the first Advance: even when called from a tween callback, the running Update
    // covers only the tweens it counted at its start.
    core->SetDelay(delay);
    core->SetUnscaled(unscaled);
    core->SetTarget(&owner);
    return Tween(core);
}

// Registered while still empty. Tweens moved into it gain a parent, and from then on the runner
// skips and drops them.
Sequence NewSequence() { return Sequence(Start<SequenceCore>()); }

int Kill(const Object* target, bool complete) {
    TweenRunner* runner = Runner();
    return runner ? runner->Kill(target, complete) : 0;
}

// Transform tweens target the game object, so that is what is passed on, not the transform.
int Kill(const Transform& target, bool complete) { return Kill(target.gameObject(), complete); }

int KillAll(bool complete) {
    TweenRunner* runner = Runner();
    return runner ? runner->KillAll(complete) : 0;
}

bool IsTweening(const Object* target) {
    TweenRunner* runner = Runner();
    return runner && runner->IsTweening(target);
}

bool IsTweening(const Transform& target) { return IsTweening(target.gameObject()); }

}  // namespace platform::Tweens
