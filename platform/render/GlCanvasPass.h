#pragma once
// Draws the canvas commands over the scene: rounded and radially filled
// rects, text, pictures of render textures (their placeholder colour until a
// camera drew them). Internal to the GL renderer.
#include <vector>

#include "platform/render/CanvasDrawList.h"
#include "platform/render/GlDevice.h"
#include "platform/render/GlRenderTextures.h"

namespace platform {

void DrawCanvas(GlDevice& device, const std::vector<UiDrawCommand>& commands, const Vector2& screenSize,
                const GlRenderTextures& pictures);

}  // namespace platform
