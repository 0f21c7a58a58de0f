/*
 * Keeps the screen size in one static; SetSize ignores a pair with a zero or negative side, so the
 * height that aspect() divides by stays positive.
 */
#include "platform/core/Screen.h"

namespace platform {
namespace {
struct ScreenSize {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};
ScreenSize& Size() {
    static ScreenSize s;
    return s;
}
}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }
void Screen::SetSize(int w, int h) {
    if (w > 0 && h > 0) {
        Size().width = w;
        Size().height = h;
    }
}

}  // namespace platform
