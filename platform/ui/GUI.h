#pragma once
// Immediate-mode labels. A component calls GUI::Label from its OnGUI in every
// frame it wants the label drawn; the renderer draws the frame's labels over
// everything else, the canvases and the ads included (they are the
// developer's). Headless runs keep them too, so a test reads what a frame drew.
//
// Rects are given as immediate-mode code writes them: screen pixels with the
// origin at the top left. The kept labels are in our screen's pixels, origin
// bottom left, like every other rect.
//
//   void OnGUI() override { platform::GUI::Label({10, 10, 200, 40}, "hello", style); }
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace platform {

struct GUIStyle {
    int fontSize = 0;  // screen pixels; 0: the default size
    TextAlignment alignment = TextAlignment::UpperLeft;
    Color textColor{};
    bool bold = false;
};

struct GUIDefaults {
    static constexpr int kFontSize = 14;
};

struct GUILabel {
    Rect rect;  // screen pixels, origin bottom left
    std::string text;
    GUIStyle style;  // fontSize already resolved (never 0)
};

class GUI {
public:
    GUI() = delete;
    // Draws text in a top-left-origin rect during this frame's GUI pass.
    static void Label(const Rect& topLeftRect, const std::string& text, const GUIStyle& style);
    // A top-left-origin rect as our screen's bottom-left-origin one, for a
    // screen of that height.
    static Rect ToScreen(const Rect& topLeftRect, float screenHeight);
    // The labels of the current engine's latest GUI pass (none in a frame
    // whose pass drew none), in the order they were drawn.
    static const std::vector<GUILabel>& Labels();
};

}  // namespace platform
