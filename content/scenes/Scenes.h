#pragma once
namespace content {
// Registers the scenes and the build list; prints a line for every scene loaded.
void RegisterScenes();
}  // namespace content
