#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include "platform/ads/AdOverlay.h"
#include "platform/core/Log.h"
#include "platform/render/CanvasDrawList.h"
#include "platform/render/GlBuffers.h"
#include "platform/render/GlCanvasPass.h"
#include "platform/render/GlDevice.h"
#include "platform/render/GlScenePass.h"
#include "platform/render/SceneDrawList.h"
#include "platform/render/SdlWindow.h"

namespace platform {

GlRenderer::GlRenderer(SdlWindow& window) : window_(window) {
    device_ = std::make_unique<GlDevice>();
    target_ = std::make_unique<GlFrameTarget>();
    ok_ = device_->Build();
    if (!ok_) Log::Error("GlRenderer: cannot build its shaders; the window stays empty");
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawSceneAt(const Vector2& size) {
    BuildSceneDrawList(size.x / size.y, scene_);
    const SceneDrawList& scene = scene_;
    const Color sky = scene.clearColor;
    glClearColor(sky.r, sky.g, sky.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Alpha adds up towards opaque, so screenshots keep an honest alpha channel.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    DrawScene(*device_, scene);
}

void GlRenderer::Render() {
    if (!ok_) return;
    const Vector2 size = window_.drawableSize();
    drew_ = target_->Begin(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!drew_) return;
    DrawSceneAt(size);
    BuildCanvasDrawList(size, canvas_);
    AdOverlay::Append(canvas_, size);  // the ads sit over the game, as the phone's own views do
    AppendGuiLabels(canvas_);  // developer labels over everything, the banner included
    DrawCanvas(*device_, canvas_, size);
    target_->Finish();
    CountFrame();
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
    DrawSceneAt(Vector2(static_cast<float>(width), static_cast<float>(height)));
    captureTarget_->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return captureTarget_->Read(out);
}

}  // namespace platform
