#pragma once
// A picture asset. With no art in the game, a sprite is a named flat colour,
// optionally with its natural size in reference pixels.
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Resources.h"

namespace platform {

class Sprite : public Asset {
public:
    Sprite() = default;
    Sprite(std::string spriteName, Color spriteColor, std::optional<Vector2> spriteSize = std::nullopt)
        : color(spriteColor), size(spriteSize) {
        SetName(std::move(spriteName));
    }

    Color color{};
    std::optional<Vector2> size;
};

}  // namespace platform
