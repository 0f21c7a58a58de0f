#pragma once
namespace content {
// "Main": the scene registry with its settings, then the panel root.
void BuildMainScene();
}  // namespace content
