#pragma once
// Start-up hook run once when the application loads, before anything is shown.
namespace game {

class SkipSplashScreen {
public:
    // Our engine shows no splash screen, so there is nothing to stop; the
    // hook keeps its place in the start-up order. Safe to call more than once.
    static void Skip();
    static bool skipped();
};

}  // namespace game
