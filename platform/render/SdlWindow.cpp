#include "platform/render/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>


#include "platform/core/Log.h"

namespace platform {
namespace {

struct GlRequest {
    static constexpr int kMajor = 3;
    static constexpr int kMinor = 3;
    static constexpr int kDepthBits = 24;
    static constexpr int kMinVersion = 33;  // epoxy's major * 10 + minor
};

SDL_Window* AsWindow(void* w) { return static_cast<SDL_Window*>(w); }

void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlRequest::kMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlRequest::kMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, GlRequest::kDepthBits);
}

// SDL's video and its GL library stay loaded for the process once used:
// unloading them unloads Mesa's driver, and the little the driver keeps until
// exit would then show in leak checks as memory of an unknown module, beyond
// any suppression. Windows still open and close as often as asked.
void KeepGlLoaded() {
    static const bool kept = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (!w->Create(settings)) return nullptr;
    return w;
}

bool SdlWindow::Create(const WindowSettings& s) {
    if (!s.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, s.videoDriver.c_str());
    // A click that focuses the window also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("Window: no video: ") + SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    driver_ = driver ? driver : "";
    if (driver_ == "offscreen" && !s.allowOffscreen) {
        Log::Warning("Window: no display (only SDL's offscreen driver)");
        return false;
    }
    KeepGlLoaded();
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
    if (!window_) {
        Log::Warning(std::string("Window: cannot open: ") + SDL_GetError());
        return false;
    }
    windowId_ = SDL_GetWindowID(AsWindow(window_));
    context_ = SDL_GL_CreateContext(AsWindow(window_));
    if (!context_) {
        Log::Warning(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        return false;
    }
    if (epoxy_gl_version() < GlRequest::kMinVersion) {
        Log::Warning("Window: OpenGL older than 3.3");
        return false;
    }
    // The app paces frames itself; vsync would only add a second clock.
    SDL_GL_SetSwapInterval(0);
    const GLubyte* renderer = glGetString(GL_RENDERER);
    Log::Info("Window: " + driver_ + ", " + (renderer ? reinterpret_cast<const char*>(renderer) : "unknown GL"));
    return true;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(AsWindow(window_));
    // Video is not quit: see KeepGlLoaded.
}

Vector2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(AsWindow(window_), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(AsWindow(window_), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(AsWindow(window_), title.c_str()); }

void SdlWindow::Swap() { SDL_GL_SwapWindow(AsWindow(window_)); }

}  // namespace platform
