#pragma once
// A material: a base colour plus named float, colour and texture-offset
// properties that game code reads and writes ("_Arc2", "_MainTex"), and an
// optional main texture (a tile sheet) that tints the surface.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/render/TileSheet.h"

namespace platform {

// A colour tinted by another, channel by channel (alpha too).
inline Color Tint(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Material : public Asset {
public:
    Material() = default;
    explicit Material(Color c) : color(c) {}
    Color color;

    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    Color GetColor(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 offset) { offsets_[name] = offset; }
    Vector2 GetTextureOffset(const std::string& name) const;

    // The texture property the main texture's offset is read from.
    static constexpr const char* kMainTex = "_MainTex";
    std::shared_ptr<TileSheet> mainTexture;
    // What a surface shows: the colour tinted by the main texture's tile at
    // the "_MainTex" offset (the colour alone without a texture).
    Color SurfaceColor() const;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector2> offsets_;
};

}  // namespace platform
