#include "platform/tween/TweenRunner.h"

namespace platform {
TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;
void TweenRunner::Update(float, float) {}
void TweenRunner::KillAll() {}
}  // namespace platform
