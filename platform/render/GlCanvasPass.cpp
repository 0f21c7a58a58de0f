#include "platform/render/GlCanvasPass.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

enum UiMode { kShape = 0, kText = 1, kPicture = 2 };

// Start of the sweep, in degrees clockwise from the top, by fill origin
// (bottom, right, top, left).
constexpr float kRadialStart[4] = {180.f, 90.f, 0.f, 270.f};

// One rect as two triangles; extra holds the offset from its centre and uv
// (within the part uv of the texture).
std::vector<StreamVertex> RectTriangles(const Rect& r, float pad, bool flipV, const Rect& uv = {0.f, 0.f, 1.f, 1.f}) {
    const Rect g{r.x - pad, r.y - pad, r.width + 2.f * pad, r.height + 2.f * pad};
    const Vector2 c = r.center();
    auto v = [&](float x, float y, float u, float t) {
        const float tv = flipV ? 1.f - t : t;
        return StreamVertex{Vector3(x, y, 0.f), Vector4(x - c.x, y - c.y, uv.x + u * uv.width, uv.y + tv * uv.height)};
    };
    const StreamVertex a = v(g.x, g.y, 0.f, 0.f), b = v(g.x + g.width, g.y, 1.f, 0.f);
    const StreamVertex e = v(g.x + g.width, g.y + g.height, 1.f, 1.f), f = v(g.x, g.y + g.height, 0.f, 1.f);
    return {a, b, e, a, e, f};
}

void DrawShape(GlDevice& d, const UiDrawCommand& c, GLuint picture) {
    const Vector2 half = c.rect.size() * 0.5f;
    d.ui.Set("uMode", picture ? kPicture : kShape);
    d.ui.Set("uColor", picture ? c.pictureTint : c.color);
    if (picture) glBindTexture(GL_TEXTURE_2D, picture);
    d.ui.Set("uHalf", half);
    d.ui.Set("uRadius", std::clamp(c.cornerRadius, 0.f, std::min(half.x, half.y)));
    d.ui.Set("uSoftness", c.softness);
    Vector4 radial(0.f);
    if (c.radial) {
        const int origin = std::clamp(c.radial->origin, 0, 3);
        radial = {1.f, c.radial->amount, kRadialStart[origin], c.radial->clockwise ? 1.f : -1.f};
    }
    d.ui.Set("uRadial", radial);
    // Soft edges reach beyond the rect.
    d.stream.Draw(RectTriangles(c.rect, c.softness, false, picture ? c.uvRect : Rect{0.f, 0.f, 1.f, 1.f}));
}

void DrawText(GlDevice& d, const UiDrawCommand& c) {
    if (c.textScale <= 0.f) return;
    const int wrap = std::max(1, static_cast<int>(std::floor(c.rect.width / c.textScale)));
    const TextTexture* tex = d.text.Get(c.text, static_cast<int>(std::lround(c.fontPixels)), c.bold, wrap, c.alignment);
    if (!tex) return;
    const Vector2 size = Vector2(static_cast<float>(tex->width), static_cast<float>(tex->height)) * c.textScale;
    const Vector2 at = c.rect.min() + (c.rect.size() - size) * AlignmentFraction(c.alignment);
    // Whole pixels keep unscaled glyphs crisp.
    const Rect r{std::round(at.x), std::round(at.y), size.x, size.y};
    d.ui.Set("uMode", kText);
    d.ui.Set("uColor", c.color);
    glBindTexture(GL_TEXTURE_2D, tex->texture);
    d.stream.Draw(RectTriangles(r, 0.f, true));
}

}  // namespace

void DrawCanvas(GlDevice& d, const std::vector<UiDrawCommand>& commands, const Vector2& screenSize,
                const GlRenderTextures& pictures) {
    if (commands.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    d.ui.Use();
    d.ui.Set("uScreen", screenSize);
    d.ui.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawCommand& c : commands) {
        if (c.kind == UiDrawKind::Text) {
            DrawText(d, c);
        } else {
            // A picture no camera has drawn yet shows its placeholder colour.
            DrawShape(d, c, c.kind == UiDrawKind::Picture ? pictures.Picture(c.texture) : 0);
        }
    }
}

}  // namespace platform
