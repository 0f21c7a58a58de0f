#pragma once
// Text rasterised by SDL2_ttf with the DejaVu fonts into GL textures, kept
// while they are drawn and dropped a while after. The glyphs are white with
// coverage in alpha; the shader tints them. Internal to the GL renderer.
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/ui/Text.h"

namespace platform {

struct FontFiles {
    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

struct TextTexture {
    GLuint texture = 0;
    int width = 0, height = 0;  // pixels
    int lineSkip = 0;           // pixels from one line to the next
};

class GlTextCache {
public:
    GlTextCache();
    ~GlTextCache();
    GlTextCache(const GlTextCache&) = delete;
    GlTextCache& operator=(const GlTextCache&) = delete;

    // The text at that pixel size, wrapped at wrapWidth pixels when it is
    // wider (0: only at line breaks); null when it cannot be drawn (logged once).
    const TextTexture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                           TextAlignment alignment);
    // Drops textures not asked for during the last frames.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, bool, int, int>;
    struct Entry {
        TextTexture tex;
        int lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold);
    SDL_Surface* Rasterise(TTF_Font* font, const std::string& text, int wrapWidth, TextAlignment alignment);

    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    int frame_ = 0;
    bool started_ = false;
    bool failureLogged_ = false;
};

}  // namespace platform
