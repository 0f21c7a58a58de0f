/*
 * Turns the canvas graphics into a flat list of draw commands in screen pixels.
 * BuildCanvasDrawList first pairs buttons with the graphics they tint, then takes the graphics in
 * draw order, places each on screen and appends commands according to its type. Graphics that
 * cannot be placed or would not show add nothing. The working lists live in one static scratch
 * object, so builds must not overlap. GUI labels take a separate path and are appended to whatever
 * list the caller passes.
 */
#include "platform/render/CanvasDrawList.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvents.h"

namespace platform {
namespace {

using L = CanvasLook;

// Kept between frames so that a steady canvas allocates nothing; builds run
// on the main thread, one at a time.
struct CanvasScratch {
    std::vector<Button*> buttons;
    struct Pictured {
        const Graphic* graphic;
        const Button* button;
        size_t order;  // among the buttons found
    };
    std::vector<Pictured> buttonOf;  // by graphic, then order
    std::vector<Graphic*> graphics;
};

CanvasScratch& Scratch() {
    static CanvasScratch scratch;
    return scratch;
}

// Each button's picture: its target graphic, else the image on its own object.
// Where two buttons share a picture the later one tints it.
void FindButtonsByGraphic(CanvasScratch& scratch) {
    // Cleared before the engine check, so that without an engine no pointers from an earlier build
    // are left to match.
    scratch.buttonOf.clear();
    Engine* engine = Engine::Current();
    if (!engine) return;
    engine->FindObjectsOfType(scratch.buttons);
    for (const Button* b : scratch.buttons) {
        const Image* target = b->targetGraphic.get();
        if (!target) target = b->gameObject()->GetComponent<Image>();
        if (target) scratch.buttonOf.push_back({target, b, scratch.buttonOf.size()});
    }
    // std::less gives unrelated pointers a consistent order, which a plain < does not promise. The
    // order field settles ties, since std::sort may shuffle equal elements.
    std::sort(scratch.buttonOf.begin(), scratch.buttonOf.end(), [](const auto& a, const auto& b) {
        if (a.graphic != b.graphic) return std::less<const Graphic*>()(a.graphic, b.graphic);
        return a.order < b.order;
    });
}

const Button* ButtonOf(const CanvasScratch& scratch, const Graphic* g) {
    // upper_bound lands just past the last entry for g, so the one before it is the latest button.
    // With entries (A,0), (A,2), (B,1), a search for A stops at B and steps back to (A,2).
    auto it = std::upper_bound(scratch.buttonOf.begin(), scratch.buttonOf.end(), g, [](const Graphic* key, const auto& e) {
        return std::less<const Graphic*>()(key, e.graphic);
    });
    if (it == scratch.buttonOf.begin() || std::prev(it)->graphic != g) return nullptr;
    return std::prev(it)->button;
}

Color ButtonTint(const Button* button) {
    if (!button) return {};
    // Tested before pressed, so a button disabled while held down shows the disabled look.
    if (!button->IsInteractable()) return {L::kDisabledTint, L::kDisabledTint, L::kDisabledTint, L::kDisabledAlpha};
    if (button->pressed) return {L::kPressedTint, L::kPressedTint, L::kPressedTint, 1.f};
    return {};
}

struct Placement {
    Rect rect;       // screen pixels
    Vector2 scale;   // screen pixels per reference pixel of this element (canvas and transform scales)
    float canvasScale = 1.f;  // the canvas's part of the vertical scale
};

std::optional<Placement> Place(const Graphic& g, const Vector2& screenSize) {
    const RectTransform* rt = g.rectTransform();
    const Canvas* canvas = g.gameObject()->GetComponentInParent<Canvas>();
    if (!rt || !canvas) return std::nullopt;
    const Rect r = rt->ScreenRect();
    const Vector2 lo = canvas->ReferenceToScreen(r.min(), screenSize);
    const Vector2 hi = canvas->ReferenceToScreen(r.max(), screenSize);
    // Mapping the point (1, 1) gives pixels per reference unit only as long as ReferenceToScreen
    // scales without adding an offset.
    const Vector2 canvasScale = canvas->ReferenceToScreen({1.f, 1.f}, screenSize);
    // Transform scales (pop-ups growing in) shrink the rect; corners and text follow.
    const Vector2 unscaled = rt->RectSize();
    // A rect laid out 200 wide but shown 100 wide has its own scale of 0.5. An empty side counts
    // as 1 to avoid dividing by zero.
    const Vector2 own(unscaled.x > 0.f ? r.width / unscaled.x : 1.f, unscaled.y > 0.f ? r.height / unscaled.y : 1.f);
    return Placement{Rect::MinMax(lo, hi), canvasScale * own, canvasScale.y};
}

// Origin 1 keeps the far edge in place: x 10, width 200 and a fill of 0.25 give width 50 at x 160.
// Radial fills and unfilled images keep the whole rect.
Rect FilledPart(const Rect& r, const Image& image) {
    const float t = image.fillAmount();
    Rect out = r;
    if (image.fillMethod == FillMethod::Horizontal) {
        out.width = r.width * t;
        if (image.fillOrigin == 1) out.x = r.x + r.width - out.width;
    } else if (image.fillMethod == FillMethod::Vertical) {
        out.height = r.height * t;
        if (image.fillOrigin == 1) out.y = r.y + r.height - out.height;
    }
    return out;
}

void AppendShadow(const UiDrawCommand& shape, const Vector2& scale, std::vector<UiDrawCommand>& out) {
    UiDrawCommand s = shape;
    const float spread = L::kShadowSpread * scale.y;
    // The rect grows by the spread on each side and then drops. At scale 2 the spread is 8 and the
    // offset -16, so a 100 by 50 shape at (0, 0) casts a 116 by 66 shadow at (-8, -24).
    s.rect = {shape.rect.x - spread, shape.rect.y - spread + L::kShadowOffsetY * scale.y,
              shape.rect.width + 2.f * spread, shape.rect.height + 2.f * spread};
    // Multiplying by the shape's alpha lets the shadow fade along with it.
    s.color = {0.f, 0.f, 0.f, L::kShadowAlpha * shape.color.a};
    s.cornerRadius = shape.cornerRadius + spread;
    s.softness = L::kShadowSoftness * scale.y;
    s.radial.reset();
    out.push_back(s);
}

void AppendImage(const Image& image, const Placement& p, const Color& tint, std::vector<UiDrawCommand>& out) {
    // An empty radial fill keeps its full rect, so the size test further down would not catch it.
    if (image.fillMethod != FillMethod::None && image.fillAmount() <= 0.f) return;
    UiDrawCommand c;
    c.rect = FilledPart(p.rect, image);
    c.color = Tint(Tint(image.sprite ? image.sprite->color : Color{}, image.color), tint);
    c.cornerRadius = image.cornerRadius * p.scale.y;
    // A complete sweep needs no radial data and is drawn as a plain shape.
    if (image.fillMethod == FillMethod::Radial && image.fillAmount() < 1.f) {
        c.radial = RadialFill{image.fillAmount(), image.fillOrigin, image.fillClockwise};
    }
    // Checked before the shadow is added, so an invisible image leaves no shadow behind.
    if (c.color.a <= 0.f || c.rect.width <= 0.f || c.rect.height <= 0.f) return;
    // The shadow goes in first so that the image is drawn over it.
    if (image.shadow) AppendShadow(c, p.scale, out);
    out.push_back(c);
}

void AppendText(const Text& text, const Placement& p, const Color& tint, std::vector<UiDrawCommand>& out) {
    if (text.text.empty() || text.fontSize <= 0) return;
    UiDrawCommand c;
    c.kind = UiDrawKind::Text;
    c.rect = p.rect;
    c.color = Tint(text.color, tint);
    c.text = text.text;
    // Rasterised at the canvas's size and drawn scaled, so a growing pop-up
    // does not make a font for every frame of its tween.
    c.fontPixels = static_cast<float>(text.fontSize) * p.canvasScale;
    // With font size 20, canvas scale 2 and a pop-up at half size, fontPixels is 40 and textScale
    // 0.5. Without a canvas scale the ratio falls back to 1 rather than dividing by zero.
    c.textScale = p.canvasScale > 0.f ? p.scale.y / p.canvasScale : 1.f;
    c.alignment = text.alignment;
    c.bold = text.bold;
    if (c.color.a > 0.f) out.push_back(std::move(c));
}

void AppendPicture(const RawImage& raw, const Placement& p, const Color& tint, std::vector<UiDrawCommand>& out) {
    UiDrawCommand c;
    c.kind = UiDrawKind::Picture;
    c.rect = p.rect;
    const Color base = raw.texture ? Color::Hex(L::kPicturePlaceholder) : Color{};
    c.color = Tint(Tint(base, raw.color), tint);
    c.texture = raw.texture.get();
    c.uvRect = raw.uvRect;
    // Leaves out the placeholder colour, which would otherwise stain the real picture.
    c.pictureTint = Tint(raw.color, tint);
    if (c.color.a > 0.f) out.push_back(c);
}

}  // namespace

// Adds to the list without clearing it, so it has to run after BuildCanvasDrawList, which does
// clear. Label rects are already in screen pixels and skip Place.
void AppendGuiLabels(std::vector<UiDrawCommand>& out) {
    for (const GUILabel& label : GUI::Labels()) {
        if (label.text.empty() || label.style.textColor.a <= 0.f) continue;
        UiDrawCommand c;
        c.kind = UiDrawKind::Text;
        c.rect = label.rect;
        c.color = label.style.textColor;
        c.text = label.text;
        c.fontPixels = static_cast<float>(label.style.fontSize);
        c.alignment = label.style.alignment;
        c.bold = label.style.bold;
        out.push_back(std::move(c));
    }
}

Vector2 AlignmentFraction(TextAlignment a) {
    const int i = static_cast<int>(a);  // rows upper, middle, lower; columns left, centre, right
    // Depends on the enum's order, three columns per row. Value 5 is middle right: 5 % 3 = 2 gives
    // x 1, and 5 / 3 = 1 gives y 0.5.
    return {0.5f * static_cast<float>(i % 3), 1.f - 0.5f * static_cast<float>(i / 3)};
}

std::vector<UiDrawCommand> BuildCanvasDrawList(const Vector2& screenSize) {
    std::vector<UiDrawCommand> out;
    BuildCanvasDrawList(screenSize, out);
    return out;
}

void BuildCanvasDrawList(const Vector2& screenSize, std::vector<UiDrawCommand>& out) {
    out.clear();
    CanvasScratch& scratch = Scratch();
    FindButtonsByGraphic(scratch);
    UiEvents::GraphicsInDrawOrder(scratch.graphics);
    for (const Graphic* g : scratch.graphics) {
        const std::optional<Placement> p = Place(*g, screenSize);
        if (!p) continue;
        const Color tint = ButtonTint(ButtonOf(scratch, g));
        if (auto* image = dynamic_cast<const Image*>(g)) {
            AppendImage(*image, *p, tint, out);
        } else if (auto* text = dynamic_cast<const Text*>(g)) {
            AppendText(*text, *p, tint, out);
        } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
            AppendPicture(*raw, *p, tint, out);
        }
    }
}

}  // namespace platform
