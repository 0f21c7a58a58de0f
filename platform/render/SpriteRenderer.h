#pragma once
// A flat picture in the object's local XY plane (seen from its -Z side, like
// a sprite): a square, a disc or a ring. Ground markers and unlock rings lie
// on the ground by turning the object 90 degrees about X. A ring shows only
// the arc its material's "_Arc2" float gives in degrees, clockwise from the
// top; the rest of the ring stays as a faint track.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace platform {

enum class SpriteShape { Square, Circle, Ring };

struct SpriteRendererDefaults {
    static constexpr float kRingThickness = 0.2f;  // share of the radius
    static constexpr float kFullArc = 360.f;
    static constexpr const char* kArcProperty = "_Arc2";
};

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    SpriteRenderer(SpriteShape s, Vector2 sz, Color c) : shape(s), size(sz), color(c) {}

    SpriteShape shape = SpriteShape::Square;
    Vector2 size{1.f};  // world units along local X and Y, before the transform's scale
    Color color;
    float ringThickness = SpriteRendererDefaults::kRingThickness;
    std::shared_ptr<Material> material;  // tints the colour; holds "_Arc2"
    int sortingOrder = 0;                // higher draws later among sprites

    // The colour times the material's colour.
    Color DrawColor() const;
    // The visible arc in degrees, 0..360; the full circle without "_Arc2".
    float VisibleArc() const;
};

}  // namespace platform
