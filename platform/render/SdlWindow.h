#pragma once
// The game's window with an OpenGL 3.3 core context, through SDL2. Open()
// gives none when there is no display or no usable GL, so the app can fall
// back to the headless runner. SDL's offscreen driver (no display at all) is
// used only when the settings allow it: tests, and SDL_VIDEODRIVER=offscreen.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

struct WindowSettings {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::string title = "Game";
    bool hidden = false;
    bool resizable = true;
    bool allowOffscreen = false;
    std::string videoDriver;  // empty: SDL's choice ("offscreen" for tests)
};

class SdlWindow {
public:
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // In window coordinates (what mouse events report) and in pixels.
    Vector2 windowSize() const;
    Vector2 drawableSize() const;
    uint32_t windowId() const { return windowId_; }
    const std::string& videoDriver() const { return driver_; }

    void SetTitle(const std::string& title);
    // Shows the frame drawn into the default framebuffer.
    void Swap();

private:
    SdlWindow() = default;
    bool Create(const WindowSettings& settings);

    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    uint32_t windowId_ = 0;
    std::string driver_;
};

}  // namespace platform
