#include "platform/render/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"

namespace platform {
namespace {

// How a burst spreads: directions on a golden-angle spiral over the upper
// hemisphere, shrinking and fading towards the end of the duration.
struct ParticleLook {
    static constexpr float kGoldenAngle = 2.39996323f;  // radians
    static constexpr float kGoldenRatio = 0.61803398875f;
    static constexpr float kMinRise = 0.35f;    // lowest y of a direction
    static constexpr float kShrink = 0.6f;      // share of the size lost by the end
    static constexpr float kFadeStart = 0.6f;   // share of the life before fading
};

struct AlphaCut {
    static constexpr float kOpaque = 0.999f;
};

template <class T>
std::vector<T*> Drawn() {
    std::vector<T*> out;
    Engine* engine = Engine::Current();
    if (!engine) return out;
    for (T* c : engine->FindObjectsOfType<T>()) {
        if (c->enabled()) out.push_back(c);
    }
    return out;
}

Vector3 Translation(const Matrix4& m) { return Vector3(m[3]); }

void AppendCapsule(const Matrix4& local, const Vector3& size, Color color, std::vector<MeshDraw>& out) {
    const float diameter = std::min(size.x, size.z);
    const float body = std::max(0.f, size.y - diameter);
    out.push_back({PrimitiveType::Cylinder, glm::scale(local, Vector3(size.x, body, size.z)), color});
    for (float side : {-0.5f, 0.5f}) {
        Matrix4 end = glm::translate(local, Vector3(0.f, side * body, 0.f));
        out.push_back({PrimitiveType::Sphere, glm::scale(end, Vector3(size.x, diameter, size.z)), color});
    }
}

Vector3 BurstDirection(int index) {
    using P = ParticleLook;
    const float fraction = std::fmod(static_cast<float>(index) * P::kGoldenRatio, 1.f);
    const float y = P::kMinRise + (1.f - P::kMinRise) * fraction;
    const float ring = std::sqrt(std::max(0.f, 1.f - y * y));
    const float angle = static_cast<float>(index) * P::kGoldenAngle;
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

void AppendParticles(const ParticleSystem& ps, std::vector<ParticleDraw>& out) {
    using P = ParticleLook;
    if (!ps.isPlaying() || ps.count <= 0 || ps.mainDuration <= 0.f) return;
    const Vector3 origin = ps.transform().position();
    const float duration = ps.mainDuration;
    for (int i = 0; i < ps.count; ++i) {
        // Looping systems stagger their particles so the stream never pauses.
        float t = ps.time();
        if (ps.loop) t = std::fmod(t + duration * static_cast<float>(i) / static_cast<float>(ps.count), duration);
        const float life = t / duration;
        Color c = ps.colors.empty() ? Color{} : ps.colors[static_cast<size_t>(i) % ps.colors.size()];
        if (ps.material) c = Tint(c, ps.material->color);
        if (life > P::kFadeStart) c.a *= std::max(0.f, 1.f - (life - P::kFadeStart) / (1.f - P::kFadeStart));
        const Vector3 fall(0.f, -0.5f * ps.gravity * t * t, 0.f);
        out.push_back({origin + BurstDirection(i) * ps.speed * t + fall, ps.size * (1.f - P::kShrink * life), c});
    }
}

void CollectMeshes(SceneDrawList& list) {
    std::vector<MeshDraw> all;
    for (MeshRenderer* r : Drawn<MeshRenderer>()) AppendMeshDraws(*r, all);
    for (MeshDraw& d : all) (d.color.a >= AlphaCut::kOpaque ? list.opaque : list.transparent).push_back(d);
    const Vector3 eye = list.cameraPosition;
    std::stable_sort(list.transparent.begin(), list.transparent.end(), [&](const MeshDraw& a, const MeshDraw& b) {
        return V3::SqrMagnitude(Translation(a.model) - eye) > V3::SqrMagnitude(Translation(b.model) - eye);
    });
}

void CollectLines(SceneDrawList& list) {
    for (LineRenderer* line : Drawn<LineRenderer>()) {
        if (line->positionCount() < 2 || line->width <= 0.f) continue;
        LineDraw d{{}, line->width, line->color};
        for (int i = 0; i < line->positionCount(); ++i) d.points.push_back(line->WorldPosition(i));
        if (line->loop) d.points.push_back(d.points.front());
        list.lines.push_back(std::move(d));
    }
}

void CollectSprites(SceneDrawList& list) {
    for (SpriteRenderer* s : Drawn<SpriteRenderer>()) {
        Matrix4 model = glm::scale(s->transform().localToWorldMatrix(), Vector3(s->size, 1.f));
        list.sprites.push_back({model, s->shape, s->DrawColor(), s->VisibleArc(), s->ringThickness, s->sortingOrder});
    }
    const Vector3 eye = list.cameraPosition;
    std::stable_sort(list.sprites.begin(), list.sprites.end(), [&](const SpriteDraw& a, const SpriteDraw& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return V3::SqrMagnitude(Translation(a.model) - eye) > V3::SqrMagnitude(Translation(b.model) - eye);
    });
}

void CollectTexts(SceneDrawList& list) {
    for (TextMesh* t : Drawn<TextMesh>()) {
        if (t->text.empty() || t->lineHeight <= 0.f) continue;
        Matrix4 model = glm::scale(t->transform().localToWorldMatrix(), Vector3(t->lineHeight));
        list.texts.push_back({model, t->text, t->anchor, t->color, t->bold});
    }
}

}  // namespace

void AppendMeshDraws(const MeshRenderer& r, std::vector<MeshDraw>& out) {
    const Matrix4 local = glm::translate(r.transform().localToWorldMatrix(), r.offset);
    const Color color = r.DrawColor();
    switch (r.shape) {
        case PrimitiveType::Capsule:
            AppendCapsule(local, r.size, color, out);
            return;
        case PrimitiveType::Quad:  // flat like the plane, as its bounds are
            out.push_back({PrimitiveType::Plane, glm::scale(local, r.size), color});
            return;
        default:
            out.push_back({r.shape, glm::scale(local, r.size), color});
    }
}

SceneDrawList BuildSceneDrawList(float aspect) {
    SceneDrawList list;
    Camera* camera = Camera::main();
    if (!camera) return list;
    list.hasCamera = true;
    list.clearColor = camera->backgroundColor;
    list.view = camera->ViewMatrix();
    list.projection = camera->ProjectionMatrix(aspect);
    list.cameraPosition = camera->transform().position();
    list.cameraRight = camera->transform().right();
    list.cameraUp = camera->transform().up();
    CollectMeshes(list);
    CollectLines(list);
    CollectSprites(list);
    CollectTexts(list);
    for (ParticleSystem* ps : Drawn<ParticleSystem>()) AppendParticles(*ps, list.particles);
    return list;
}

}  // namespace platform
