#pragma once
namespace platform {
class Transform;
}

namespace content {
// The money label (top left) and the passenger label (top right) on the
// canvas of "Main"; both halves of the game show them.
void BuildHudLabels(platform::Transform& canvas);
}  // namespace content
