/*
 * Keeps a process-wide list of free textures behind GetTemporary and ReleaseTemporary. A texture
 * leaves the list when it is handed out and returns on release, so the list holds free textures
 * only, and those in use are kept alive by their holders.
 */
#include "platform/ui/RenderTexture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}

// All four properties must be equal: a free 256x256 texture with depth 16 does not serve a request
// for depth 24.
bool Matches(const RenderTexture& t, int w, int h, int d, RenderTextureFormat f) {
    return t.width() == w && t.height() == h && t.depth() == d && t.format() == f;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), depth_(std::max(depthBits, 0)), format_(format) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format) {
    if (width <= 0 || height <= 0) {
        Log::Error("RenderTexture: temporary of size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    auto& pool = Pool();
    auto it = std::find_if(pool.begin(), pool.end(), [&](const auto& t) {
        return Matches(*t, width, height, depthBits, format);
    });
    std::shared_ptr<RenderTexture> texture;
    if (it != pool.end()) {
        texture = *it;
        // Taken out of the list, so the next caller with the same request cannot be given this
        // texture too.
        pool.erase(it);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
        texture->pooled_ = true;
    }
    texture->inUse_ = true;
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    if (!texture->pooled_ || !texture->inUse_) {
        Log::Warning("RenderTexture: release of a texture that is not a temporary in use");
        return;
    }
    // Cleared before the texture goes back, so a second release stops at the check above and the
    // list never holds it twice.
    texture->inUse_ = false;
    Pool().push_back(texture);
}

size_t RenderTexture::pooledCount() { return Pool().size(); }

// Drops the free textures only; one still in use stays valid and can join the list again when
// released.
void RenderTexture::ClearPool() { Pool().clear(); }

}  // namespace platform
