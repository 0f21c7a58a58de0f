#pragma once
// PNG files of what the renderer drew.
#include <string>

#include "platform/render/PixelImage.h"

namespace platform {

class Renderer;

class Screenshot {
public:
    // Writes the image as a PNG, creating missing folders; logs and returns
    // false when it cannot.
    static bool WritePng(const PixelImage& image, const std::string& path);
    // The last frame of the renderer (the current one when null) to a PNG.
    static bool CaptureLastFrame(const std::string& path, const Renderer* renderer = nullptr);
    // The main camera's view alone at that size to a PNG; logs a warning and
    // returns false where the renderer (the current one when null) makes no
    // pictures, as in headless runs.
    static bool CaptureCamera(const std::string& path, int width, int height, Renderer* renderer = nullptr);
};

}  // namespace platform
