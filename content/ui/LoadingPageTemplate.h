#pragma once
namespace content {
// "Prefabs/UI/LoadingPage": a full-screen page with the fill bar "background/progress/Bar".
void RegisterLoadingPage();
}  // namespace content
