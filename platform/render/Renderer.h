#pragma once
// The render service the app wires into the engine: each frame's Render()
// draws the scene through Camera::main() and then the canvases. Backends: the
// null renderer (headless runs and tests) and the GL renderer of the window.
//
//   platform::NullRenderer renderer;    // or GlRenderer on an SdlWindow
//   platform::Engine engine;
//   engine.AddSystem(&renderer);
#include "platform/core/Engine.h"
#include "platform/render/PixelImage.h"

namespace platform {

class Renderer : public EngineSystem {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The latest renderer made and not yet destroyed, or null.
    static Renderer* Current();

    // Frames drawn so far.
    int framesRendered() const { return frames_; }
    // The last frame drawn; false (and out untouched) when there is none.
    virtual bool ReadLastFrame(PixelImage& out) const = 0;
    // The main camera's view alone (no canvas, no immediate-mode labels, no
    // ads), drawn once now at that size; false (out untouched) where this
    // renderer makes no pictures.
    virtual bool RenderCameraImage(int /*width*/, int /*height*/, PixelImage& /*out*/) { return false; }

protected:
    void CountFrame() { ++frames_; }

private:
    Renderer* previous_ = nullptr;
    int frames_ = 0;
};

}  // namespace platform
