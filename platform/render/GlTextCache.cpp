/*
 * Turns strings into GL textures and reuses them from frame to frame. Get looks a text up and, on
 * a miss, opens the font, rasterises, uploads and stores the result, stamping the entry with the
 * frame counter. EndFrame advances that counter and frees stale entries, so it belongs once at the
 * end of a frame. Drawing, EndFrame and destruction all need the GL context current.
 */
#include "platform/render/GlTextCache.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct TextCacheSettings {
    static constexpr int kKeepFrames = 90;  // a text unseen this long is freed
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 512;
    static constexpr int kBytesPerPixel = 4;
};

// Wrapping aligns lines only sideways, so the vertical part of the alignment is dropped here.
int WrappedAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// The caller owns the returned texture and still has to free the surface.
GLuint Upload(SDL_Surface* surface) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // SDL pads rows; ARGB8888 lies in memory as B, G, R, A.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels, not bytes: a pitch of 256 means 64 pixels a row, even if the text
    // is only 61 wide.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / TextCacheSettings::kBytesPerPixel);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface->w, surface->h, 0, GL_BGRA, GL_UNSIGNED_BYTE, surface->pixels);
    // Unpack state is global to the context; left set, it would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // No mipmaps are uploaded, and GL's default minifying filter would leave the texture
    // incomplete without them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

}  // namespace

GlTextCache::GlTextCache() {
    started_ = TTF_Init() == 0;
    if (!started_) Log::Error(std::string("GlRenderer: no font rasteriser: ") + TTF_GetError());
}

GlTextCache::~GlTextCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.tex.texture);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    // Fonts must be closed before the library shuts down, hence last.
    if (started_) TTF_Quit();
}

// A failed open is stored as null too, so the file is not tried again for that size and weight.
TTF_Font* GlTextCache::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? FontFiles::kBold : FontFiles::kRegular, pixelSize);
    if (!font && !failureLogged_) {
        Log::Error(std::string("GlRenderer: cannot open the DejaVu font: ") + TTF_GetError());
        failureLogged_ = true;
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

SDL_Surface* GlTextCache::Rasterise(TTF_Font* font, const std::string& text, int wrapWidth, TextAlignment alignment) {
    const SDL_Color white{255, 255, 255, 255};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    const bool breaks = text.find('\n') != std::string::npos;
    // The plain call draws a single line, so it serves only text without breaks that fits; 300
    // pixels of text with a wrapWidth of 200 goes on to the wrapped call.
    if (!breaks && (wrapWidth <= 0 || w <= wrapWidth)) return TTF_RenderUTF8_Blended(font, text.c_str(), white);
    TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
}

const TextTexture* GlTextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                    TextAlignment alignment) {
    if (!started_ || text.empty()) return nullptr;
    // Clamped before the key is built, so sizes 600 and 900 share the entry for 512.
    pixelSize = std::clamp(pixelSize, TextCacheSettings::kMinPixels, TextCacheSettings::kMaxPixels);
    Key key{text, pixelSize, bold, wrapWidth, static_cast<int>(alignment)};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.tex;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Surface* surface = Rasterise(font, text, wrapWidth, alignment);
    if (!surface) return nullptr;
    Entry e;
    e.tex = {Upload(surface), surface->w, surface->h, TTF_FontLineSkip(font)};
    e.lastUsed = frame_;
    SDL_FreeSurface(surface);
    // Map nodes do not move, so the pointer holds until EndFrame drops the entry.
    return &entries_.emplace(key, e).first->second.tex;
}

void GlTextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last used in frame 10 goes when the counter reaches 101, as 91 exceeds 90.
        if (frame_ - it->second.lastUsed > TextCacheSettings::kKeepFrames) {
            glDeleteTextures(1, &it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
