#pragma once
// Numbers shared by the UI toolkit: the canvas reference resolution and the
// defaults a new widget starts with.
#include <cstdint>

namespace platform {

struct UiDefaults {
    static constexpr float referenceWidth = 1080.f;
    static constexpr float referenceHeight = 1920.f;
    static constexpr float defaultWidgetSize = 100.f;  // side of a fresh rect
    static constexpr int labelFontSize = 44;
    static constexpr uint32_t textOnLight = 0x1E2430;
    static constexpr float sliderMax = 1.f;
};

}  // namespace platform
