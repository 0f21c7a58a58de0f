#pragma once
// Text standing in the world (prices over unlock pads, floating numbers): one
// or more lines in the object's local XY plane, readable from its -Z side.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace platform {

struct TextMeshDefaults {
    static constexpr float kLineHeight = 0.5f;  // world units
};

class TextMesh : public Component {
public:
    std::string text;
    float lineHeight = TextMeshDefaults::kLineHeight;
    Color color;
    bool bold = true;
    // Which point of the text block sits on the object's origin.
    TextAlignment anchor = TextAlignment::MiddleCenter;
};

}  // namespace platform
