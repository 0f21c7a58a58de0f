#pragma once
// Draws the canvas commands over the scene: rounded and radially filled
// rects, text, render-texture placeholders. Internal to the GL renderer.
#include <vector>

#include "platform/render/CanvasDrawList.h"
#include "platform/render/GlDevice.h"

namespace platform {

void DrawCanvas(GlDevice& device, const std::vector<UiDrawCommand>& commands, const Vector2& screenSize);

}  // namespace platform
