#pragma once
// The headless renderer: counts frames and draws nothing, so it has no
// picture to give.
#include "platform/render/Renderer.h"

namespace platform {

class NullRenderer : public Renderer {
public:
    void Render() override { CountFrame(); }
    bool ReadLastFrame(PixelImage& /*out*/) const override { return false; }
};

}  // namespace platform
