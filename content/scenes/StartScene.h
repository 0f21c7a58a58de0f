#pragma once
namespace content {
// The first scene: the start-up component.
void BuildStartScene();
}  // namespace content
