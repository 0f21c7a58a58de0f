#pragma once
// A material: a base colour plus named float, colour and texture-offset
// properties that game code reads and writes ("_Arc2", "_MainTex").
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Resources.h"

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

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector2> offsets_;
};

}  // namespace platform
