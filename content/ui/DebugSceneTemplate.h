#pragma once
namespace content {
// "Prefabs/UI/DebugScene": the debug page with its cheat group and error panel.
void RegisterDebugScene();
}  // namespace content
