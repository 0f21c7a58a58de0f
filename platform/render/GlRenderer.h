#pragma once
// The window renderer: OpenGL 3.3 core on an SdlWindow (Mesa's llvmpipe
// where there is no GPU). Each frame it draws the scene through
// Camera::main() with flat shading and a little fog, then the canvases in
// draw order, into an offscreen target that screenshots read; EndFrame shows
// it in the window.
#include <memory>
#include <vector>

#include "platform/render/CanvasDrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawList.h"

namespace platform {

class SdlWindow;
struct GlDevice;
class GlFrameTarget;

class GlRenderer : public Renderer {
public:
    // The window's GL context must stay current while the renderer lives.
    explicit GlRenderer(SdlWindow& window);
    ~GlRenderer() override;

    // False when the shaders or targets could not be made (logged); it then draws nothing.
    bool ok() const { return ok_; }

    void Render() override;
    void EndFrame() override;
    bool ReadLastFrame(PixelImage& out) const override;
    bool RenderCameraImage(int width, int height, PixelImage& out) override;

private:
    // Clears to the camera's colour and draws the scene into the bound target.
    void DrawSceneAt(const Vector2& size);

    SdlWindow& window_;
    std::unique_ptr<GlDevice> device_;
    std::unique_ptr<GlFrameTarget> target_;
    std::unique_ptr<GlFrameTarget> captureTarget_;  // made on the first camera capture
    // Rebuilt every frame into the same storage.
    SceneDrawList scene_;
    std::vector<UiDrawCommand> canvas_;
    bool ok_ = false;
    bool drew_ = false;
};

}  // namespace platform
