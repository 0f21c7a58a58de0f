/*
 * Turns a renderer's pixels into a PNG on disk. Both capture calls fall back to the current
 * renderer when given none, fetch the pixels into a local image and hand it to the one writer,
 * which checks the image, then the folder, then encodes. Failing to get a picture logs a warning,
 * failing to write one logs an error, and either way the caller gets false.
 */
#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

constexpr int kChannels = 4;

bool MakeParentFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name such as shot.png has an empty parent, so there is no folder to create.
    if (parent.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    return !ec;
}

}  // namespace

bool Screenshot::WritePng(const PixelImage& image, const std::string& path) {
    if (image.empty()) {
        Log::Error("Screenshot: no picture to write to " + path);
        return false;
    }
    if (path.empty() || !MakeParentFolder(path)) {
        Log::Error("Screenshot: cannot make the folder of '" + path + "'");
        return false;
    }
    // Rows are tightly packed, so the stride is width * 4 bytes: 540 pixels give 2160.
    const int ok = stbi_write_png(path.c_str(), image.width, image.height, kChannels, image.rgba.data(),
                                  image.width * kChannels);
    if (!ok) Log::Error("Screenshot: cannot write " + path);
    return ok != 0;
}

bool Screenshot::CaptureLastFrame(const std::string& path, const Renderer* renderer) {
    if (!renderer) renderer = Renderer::Current();
    PixelImage image;
    if (!renderer || !renderer->ReadLastFrame(image)) {
        Log::Warning("Screenshot: no rendered frame to capture (headless run?)");
        return false;
    }
    return WritePng(image, path);
}

bool Screenshot::CaptureCamera(const std::string& path, int width, int height, Renderer* renderer) {
    if (!renderer) renderer = Renderer::Current();
    PixelImage image;
    if (width <= 0 || height <= 0 || !renderer || !renderer->RenderCameraImage(width, height, image)) {
        Log::Warning("Screenshot: no camera picture to capture (headless run?)");
        return false;
    }
    return WritePng(image, path);
}

}  // namespace platform
