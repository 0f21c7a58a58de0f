#pragma once
// An off-screen target a camera draws into and a RawImage shows. Temporary
// textures come from a shared pool so panels that preview a model each time
// they open do not allocate anew.
#include <cstddef>
#include <memory>

#include "platform/core/Resources.h"

namespace platform {

enum class RenderTextureFormat { Default, ARGB32, RGB565, Depth };

class RenderTexture : public Asset {
public:
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format = RenderTextureFormat::Default);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    // Handed out by GetTemporary and not yet released.
    bool isTemporaryInUse() const { return inUse_; }

    // A pooled texture of that size; null (logged) for a non-positive size.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Returns it to the pool; a texture not from the pool, or released twice, is ignored (logged).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Free textures waiting in the pool.
    static size_t pooledCount();
    static void ClearPool();

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    bool pooled_ = false;  // came from GetTemporary
    bool inUse_ = false;
};

}  // namespace platform
