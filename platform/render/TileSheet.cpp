#include "platform/render/TileSheet.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The tile index of a wrapped uv coordinate; a tiny negative error stays in tile 0.
int TileIndex(float uv, int count) {
    float wrapped = uv - std::floor(uv);
    if (!std::isfinite(wrapped)) return 0;
    return std::clamp(static_cast<int>(std::floor(wrapped * static_cast<float>(count) + 1e-4f)), 0, count - 1);
}

}  // namespace

TileSheet::TileSheet(int columns, int rows, std::vector<Color> tiles)
    : columns_(std::max(columns, 1)), rows_(std::max(rows, 1)), tiles_(std::move(tiles)) {}

Color TileSheet::At(Vector2 offset) const {
    size_t i = static_cast<size_t>(TileIndex(offset.y, rows_) * columns_ + TileIndex(offset.x, columns_));
    return i < tiles_.size() ? tiles_[i] : Color{};
}

}  // namespace platform
