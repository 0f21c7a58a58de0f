/*
 * Holds the maths behind bounds, materials, mesh renderers and cameras that needs no graphics
 * device. Material lookups fall back to defaults for unknown names, mesh bounds come from
 * transformed corners, and the camera turns world points into pixels through its view and
 * projection matrices.
 */
#include <algorithm>
#include <vector>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// Works on corners, then converts back: a span of -1 to 1 joined with 2 to 4 gives centre 1.5 and
// size 5.
void Bounds::Encapsulate(const Bounds& o) {
    Vector3 lo = glm::min(min(), o.min()), hi = glm::max(max(), o.max());
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

// An unset name gives the material's base colour, not black.
Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? color : it->second;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = offsets_.find(name);
    return it == offsets_.end() ? Vector2(0.f) : it->second;
}

Color Material::SurfaceColor() const {
    return mainTexture ? Tint(color, mainTexture->At(GetTextureOffset(kMainTex))) : color;
}

// Once the material exists, DrawColor reads it, so later changes to the renderer's own colour no
// longer show.
Material& MeshRenderer::sharedMaterial() {
    if (!material) material = std::make_shared<Material>(color);
    return *material;
}

Bounds MeshRenderer::bounds() const {
    Vector3 half = size * 0.5f;
    if (shape == PrimitiveType::Plane || shape == PrimitiveType::Quad) half.y = 0.f;
    Matrix4 m = transform().localToWorldMatrix();
    Vector3 lo(1e30f), hi(-1e30f);
    // The bits of i pick the sign on each axis, giving all eight corners. A unit cube turned 45
    // degrees about y gets a box about 1.41 wide.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner = offset + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                          (i & 4) ? half.z : -half.z);
        Vector3 w = Vector3(m * Vector4(corner, 1.f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Bounds{(lo + hi) * 0.5f, hi - lo};
}

Camera* Camera::main() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    static std::vector<Camera*> cameras;  // asked every frame; kept so it does not allocate
    e->FindObjectsOfType(cameras);
    for (Camera* c : cameras) {
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    Vector3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

// Left-handed, with depth from -1 to 1 as GL clips by default.
Matrix4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p, float w, float h) const {
    Vector4 clip = ProjectionMatrix(w / h) * ViewMatrix() * Vector4(p, 1.f);
    // A point level with the eye has no projection; dividing would blow up.
    if (std::abs(clip.w) < 1e-8f) return Vector3(0.f, 0.f, 0.f);
    Vector3 ndc = Vector3(clip) / clip.w;
    // z carries the depth along the view direction, negative behind the camera, so callers can
    // test it before using x and y.
    return Vector3((ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, clip.w);
}

}  // namespace platform
