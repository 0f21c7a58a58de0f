#pragma once
namespace content {
// The hand-over scene: asks the loader for "Main" (also the debug restart's target).
void BuildInitScene();
}  // namespace content
