#pragma once
// A line (or block) of text in a rect. The window build rasterises it; the
// headless build only keeps what it says.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiDefaults.h"

namespace platform {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text();

    std::string text;
    int fontSize = UiDefaults::labelFontSize;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
};

}  // namespace platform
