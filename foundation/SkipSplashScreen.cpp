/*
 * Holds one process-wide atomic flag that Skip sets and nothing here clears.
 */
#include "foundation/SkipSplashScreen.h"

#include <atomic>

namespace game {
namespace {
std::atomic<bool> gSkipped{false};
}

void SkipSplashScreen::Skip() { gSkipped = true; }
bool SkipSplashScreen::skipped() { return gSkipped; }

}  // namespace game
