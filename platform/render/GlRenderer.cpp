#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include "platform/ads/AdOverlay.h"
#include "platform/core/Log.h"
#include "platform/render/CanvasDrawList.h"
#include "platform/render/GlBuffers.h"
#include "platform/render/GlCanvasPass.h"
#include "platform/render/Camera.h"
#include "platform/render/GlDevice.h"
#include "platform/render/GlRenderTextures.h"
#include "platform/render/GlScenePass.h"
#include "platform/render/SceneDrawList.h"
#include "platform/render/SdlWindow.h"
#include "platform/render/TextureCameras.h"

namespace platform {

GlRenderer::GlRenderer(SdlWindow& window) : window_(window) {
    device_ = std::make_unique<GlDevice>();
    target_ = std::make_unique<GlFrameTarget>();
    textures_ = std::make_unique<GlRenderTextures>();
    ok_ = device_->Build();
    if (!ok_) Log::Error("GlRenderer: cannot build its shaders; the window stays empty");
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render() {
    if (!ok_) return;
    const Vector2 size = window_.drawableSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    drew_ = target_->Begin(width, height);
    if (!drew_) return;
    BuildSceneDrawList(size.x / size.y, scene_);
    // The canvas before the scene: it tells which render textures are on show.
    BuildCanvasDrawList(size, canvas_);
    AdOverlay::Append(canvas_, size);  // the ads sit over the game, as the phone's own views do
    AppendGuiLabels(canvas_);  // developer labels over everything, the banner included
    if (DrawTextureCameras()) target_->Begin(width, height);  // back to the frame
    ClearAndDraw(scene_);
    DrawCanvas(*device_, canvas_, size, *textures_);
    target_->Finish();
    CountFrame();
}

void GlRenderer::ClearAndDraw(const SceneDrawList& scene) {
    const Color sky = scene.clearColor;
    glClearColor(sky.r, sky.g, sky.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Alpha adds up towards opaque, so screenshots keep an honest alpha channel.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    DrawScene(*device_, scene);
}

bool GlRenderer::DrawTextureCameras() {
    textures_->Prune();
    TextureCameras(canvas_, textureCameras_);
    bool drew = false;  // also a refused texture leaves another framebuffer bound
    for (Camera* camera : textureCameras_) {
        const std::shared_ptr<RenderTexture> texture = camera->targetTexture;
        drew = true;
        if (!textures_->Begin(texture)) continue;
        BuildSceneDrawList(camera, static_cast<float>(texture->width()) / static_cast<float>(texture->height()),
                           textureScene_);
        ClearAndDraw(textureScene_);
    }
    return drew;
}

void GlRenderer::EndFrame() {
    if (!ok_) return;
    window_.Swap();
    device_->text.EndFrame();
}

bool GlRenderer::ReadLastFrame(PixelImage& out) const { return ok_ && target_->Read(out); }

// A target of its own, never shown in the window: the next Render draws the
// window's frame afresh.
bool GlRenderer::RenderCameraImage(int width, int height, PixelImage& out) {
    if (!ok_) return false;
    if (!captureTarget_) captureTarget_ = std::make_unique<GlFrameTarget>();
    if (!captureTarget_->Begin(width, height)) return false;
    BuildSceneDrawList(static_cast<float>(width) / static_cast<float>(height), scene_);
    ClearAndDraw(scene_);
    captureTarget_->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return captureTarget_->Read(out);
}

}  // namespace platform
