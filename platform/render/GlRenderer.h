#pragma once
// The window renderer: OpenGL 3.3 core on an SdlWindow (Mesa's llvmpipe
// where there is no GPU). Each frame it draws the scene through
// Camera::main() with flat shading and a little fog, then the canvases in
// draw order, into an offscreen target that screenshots read; EndFrame shows
// it in the window. Before that, each camera with a target texture that the
// canvas shows draws the scene into that texture.
#include <memory>
#include <vector>

#include "platform/render/CanvasDrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawList.h"

namespace platform {

class Camera;
class SdlWindow;
struct GlDevice;
class GlFrameTarget;
class GlRenderTextures;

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
    // True when one tried (the frame's target must then be bound again).
    bool DrawTextureCameras();
    void ClearAndDraw(const SceneDrawList& scene);

    SdlWindow& window_;
    std::unique_ptr<GlDevice> device_;
    std::unique_ptr<GlFrameTarget> target_;
    std::unique_ptr<GlFrameTarget> captureTarget_;  // made on the first camera capture
    std::unique_ptr<GlRenderTextures> textures_;
    // Rebuilt every frame into the same storage.
    SceneDrawList scene_;
    SceneDrawList textureScene_;
    std::vector<UiDrawCommand> canvas_;
    std::vector<Camera*> textureCameras_;
    bool ok_ = false;
    bool drew_ = false;
};

}  // namespace platform
