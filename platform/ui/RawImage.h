#pragma once
// Shows a render texture (a camera's picture) in a rect.
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RenderTexture.h"

namespace platform {

class RawImage : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;
    // Part of the texture shown, in texture fractions.
    Rect uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace platform
