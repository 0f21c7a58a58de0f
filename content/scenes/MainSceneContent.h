#pragma once
namespace content {

// The registry's scene settings in "Main". The shipped game has both off; a
// developer's run switches them on (game --cheats --debug-type N).
struct DebugSettings {
    bool cheatEnable = false;
    int debugType = 0;  // 0 off, 1 show the error, 2 restart on error
};
// For every later build of "Main".
void SetDebugSettings(const DebugSettings& settings);
DebugSettings GetDebugSettings();

// "Main": the scene registry with its settings, then the panel root.
void BuildMainScene();

}  // namespace content
