#pragma once
// What the canvas pass draws this frame, in screen pixels (origin bottom
// left) and in the order UiEvents::GraphicsInDrawOrder gives, built without
// any graphics API so that layout can be tested headless.
//
// Horizontal and vertical fills arrive as the shrunk rect; radial fills keep
// the whole rect and say how much of the sweep shows. Buttons tint their
// target graphic while pressed or not interactable.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RenderTexture.h"
#include "platform/ui/Text.h"

namespace platform {

enum class UiDrawKind { Shape, Text, Picture };

struct RadialFill {
    float amount = 1.f;
    int origin = 0;  // 0 bottom, 1 right, 2 top, 3 left
    bool clockwise = true;
};

struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::Shape;
    Rect rect;
    Color color;
    float cornerRadius = 0.f;  // screen pixels
    float softness = 0.f;      // blur of the edge in screen pixels (shadows)
    std::optional<RadialFill> radial;
    // Text only.
    std::string text;
    float fontPixels = 0.f;   // raster size
    float textScale = 1.f;    // the element's own scale, applied to the rasterised text
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    // Picture only: the texture shown (alive while its RawImage holds it), the
    // part of it shown, and the tint of the picture once a camera drew it;
    // color is the placeholder drawn until then.
    const RenderTexture* texture = nullptr;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};
    Color pictureTint;
};

struct CanvasLook {
    static constexpr float kShadowOffsetY = -8.f;  // reference pixels
    static constexpr float kShadowSpread = 4.f;
    static constexpr float kShadowSoftness = 28.f;
    static constexpr float kShadowAlpha = 0.18f;
    static constexpr float kDisabledTint = 0.78f;
    static constexpr float kDisabledAlpha = 0.5f;
    static constexpr float kPressedTint = 0.8f;
    static constexpr uint32_t kPicturePlaceholder = 0xDCE3EA;  // a render texture not drawn yet
};

std::vector<UiDrawCommand> BuildCanvasDrawList(const Vector2& screenSize);
// The same into a list kept from frame to frame (cleared first).
void BuildCanvasDrawList(const Vector2& screenSize, std::vector<UiDrawCommand>& out);

// The immediate-mode labels of this frame's GUI pass (platform/ui/GUI.h),
// appended as text commands in screen pixels.
void AppendGuiLabels(std::vector<UiDrawCommand>& out);

// Where a block of text sits for an alignment, as fractions of the free
// space: x 0 left, 0.5 centre, 1 right; y 0 bottom, 0.5 middle, 1 top.
Vector2 AlignmentFraction(TextAlignment alignment);

}  // namespace platform
