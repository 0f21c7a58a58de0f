#pragma once
// Starting and stopping tweens. Every tween starts at once in the current
// engine's runner; it reads its start values when its delay is over, on its
// first update. A transform tween targets the transform's object and is killed
// silently (no callbacks) when that object is destroyed.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class Component;
class Object;
class Transform;

namespace Tweens {

Tween Move(Transform& transform, Vector3 to, float duration);
Tween LocalMove(Transform& transform, Vector3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);
// Euler angles in degrees; each axis turns the shortest way.
Tween Rotate(Transform& transform, Vector3 eulerTo, float duration);
Tween LocalRotate(Transform& transform, Vector3 eulerTo, float duration);
// The local scale.
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float uniformTo, float duration);
Tween ScaleX(Transform& transform, float to, float duration);
Tween ScaleY(Transform& transform, float to, float duration);
Tween ScaleZ(Transform& transform, float to, float duration);
// From the current position through points, at constant speed along the path.
Tween Path(Transform& transform, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
           PathSpace space = PathSpace::World);
// numJumps hops to the world point end, each rising jumpPower above the ground track.
Tween Jump(Transform& transform, Vector3 end, float jumpPower, int numJumps, float duration);

// Plain values, handed to onValue on every update (an int is rounded).
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
Tween Int(int from, int to, float duration, std::function<void(int)> onValue);

// Runs fn once after delay seconds.
Tween Delayed(float delay, std::function<void()> fn);
// The same, owned by a component: killed silently when the component dies.
Tween DelayedCall(Component& owner, float delay, std::function<void()> fn, bool unscaled);

Sequence NewSequence();

// Kills every tween whose target is that object; returns how many.
int Kill(const Object* target, bool complete = false);
int Kill(const Transform& target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
bool IsTweening(const Transform& target);

}  // namespace Tweens
}  // namespace platform
