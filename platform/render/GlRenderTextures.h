#pragma once
// The GL side of render textures: a texture with a depth buffer per
// RenderTexture that a camera draws into, which the canvas pass then samples.
// Internal to the GL renderer (needs a current GL context).
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/ui/RenderTexture.h"

namespace platform {

class GlRenderTextures {
public:
    GlRenderTextures() = default;
    ~GlRenderTextures();
    GlRenderTextures(const GlRenderTextures&) = delete;
    GlRenderTextures& operator=(const GlRenderTextures&) = delete;

    // Binds the texture's target for drawing, made or remade at its size and
    // with its depth buffer; false (logged once) if it cannot be drawn into.
    bool Begin(const std::shared_ptr<RenderTexture>& texture);
    // The GL texture of the last picture drawn into it, or 0 if none was.
    GLuint Picture(const RenderTexture* texture) const;
    // Lets go of the targets of textures that no longer exist.
    void Prune();
    size_t targetCount() const { return targets_.size(); }

private:
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        const RenderTexture* key = nullptr;
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0, depthBits = 0;
        bool drawn = false;
        bool refused = false;
    };

    static bool Make(Target& t, const RenderTexture& texture);
    static void Release(Target& t);

    std::vector<Target> targets_;
};

}  // namespace platform
