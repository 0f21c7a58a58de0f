#pragma once
// A texture of equal tiles, each one flat colour: our stand-in for a pattern
// sheet, since the art is plain shapes and colours. A material's texture
// offset (in uv units, origin bottom left) picks the tile its surface shows.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Resources.h"

namespace platform {

class TileSheet : public Asset {
public:
    // Tiles row by row from the bottom left; missing ones read white.
    TileSheet(int columns, int rows, std::vector<Color> tiles);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The tile under a texture offset; offsets wrap as uv coordinates do.
    Color At(Vector2 offset) const;

private:
    int columns_;
    int rows_;
    std::vector<Color> tiles_;
};

}  // namespace platform
