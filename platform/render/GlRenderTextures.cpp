/*
 * Keeps one framebuffer per render texture and gives out its colour texture for sampling. Begin
 * finds or adds the entry, remakes it when the size or depth bits changed, and leaves it bound;
 * Picture then finds it by address. Entries hold their texture weakly, so Prune belongs before the
 * frame's Begin calls, to free what dead textures left behind.
 */
#include "platform/render/GlRenderTextures.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {

GlRenderTextures::~GlRenderTextures() {
    for (Target& t : targets_) Release(t);
}

void GlRenderTextures::Release(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t.fbo = t.color = t.depth = 0;
    t.drawn = false;
}

// On success the new framebuffer stays bound. On failure some handles may already be made, and the
// caller releases them.
bool GlRenderTextures::Make(Target& t, const RenderTexture& texture) {
    Release(t);
    t.width = texture.width();
    t.height = texture.height();
    t.depthBits = texture.depth();
    if (texture.format() == RenderTextureFormat::Depth || t.width <= 0 || t.height <= 0) return false;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // A depth of 24 gets a 24-bit buffer, 16 a 16-bit one, and 0 none, in which case the depth
    // test lets everything through.
    if (t.depthBits > 0) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, t.depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, t.width,
                              t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlRenderTextures::Begin(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return false;
    auto it = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.key == texture.get(); });
    if (it == targets_.end()) {
        targets_.push_back({texture, texture.get()});
        // push_back may have moved the storage, so the iterator is taken afresh.
        it = targets_.end() - 1;
    }
    Target& t = *it;
    if (t.refused) return false;
    const bool sized = t.fbo && t.width == texture->width() && t.height == texture->height() &&
                       t.depthBits == texture->depth();
    if (!sized && !Make(t, *texture)) {
        Log::Error("GlRenderer: cannot draw into a render texture of " + std::to_string(texture->width()) + "x" +
                   std::to_string(texture->height()));
        Release(t);
        // The refusal lasts as long as the entry, even if the texture changes size, so the error
        // is not logged every frame.
        t.refused = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.width, t.height);
    t.drawn = true;
    return true;
}

GLuint GlRenderTextures::Picture(const RenderTexture* texture) const {
    if (!texture) return 0;
    for (const Target& t : targets_) {
        // An expired entry's address may by now belong to another texture, so a matching key alone
        // is not enough.
        if (t.key == texture && t.drawn && !t.texture.expired()) return t.color;
    }
    return 0;
}

void GlRenderTextures::Prune() {
    for (Target& t : targets_) {
        // The GL objects go first, since erasing a Target does not delete them.
        if (t.texture.expired()) Release(t);
    }
    std::erase_if(targets_, [](const Target& t) { return t.texture.expired(); });
}

}  // namespace platform
