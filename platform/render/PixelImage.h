#pragma once
// A picture in memory: 8-bit RGBA, rows from the top down (as files store them).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4; }
    // The pixel at x from the left and y from the top; no bounds check.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace platform
