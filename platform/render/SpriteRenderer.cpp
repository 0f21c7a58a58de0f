/*
 * Works out a sprite's final colour and visible arc from its optional material.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace platform {

Color SpriteRenderer::DrawColor() const {
    return material ? Tint(color, material->color) : color;
}

float SpriteRenderer::VisibleArc() const {
    using D = SpriteRendererDefaults;
    if (!material || !material->HasFloat(D::kArcProperty)) return D::kFullArc;
    const float arc = material->GetFloat(D::kArcProperty);
    // NaN compares false with both bounds, so it becomes an empty arc before the clamp.
    if (std::isnan(arc)) return 0.f;
    return Mathf::Clamp(arc, 0.f, D::kFullArc);
}

}  // namespace platform
