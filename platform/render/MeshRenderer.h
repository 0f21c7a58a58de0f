#pragma once
// A renderer of one primitive shape. Its world bounds are computed from the
// transform, so headless code (stacking heights, placement) can use them.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace platform {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(PrimitiveType s, Vector3 sz, Color c) : shape(s), size(sz), color(c) {}

    PrimitiveType shape = PrimitiveType::Cube;
    Vector3 size{1.f};       // local extent of the shape before the transform's scale
    Vector3 offset{0.f};     // local centre
    Color color;
    std::shared_ptr<Material> material;  // shared; takes the colour when set
    bool castShadows = true;

    // The shared material, made from the colour on first use.
    Material& sharedMaterial();
    Color DrawColor() const { return material ? material->SurfaceColor() : color; }
    Bounds bounds() const;
};

}  // namespace platform
