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

// What one build needs besides the list itself, kept between frames so a
// steady scene allocates nothing. Builds run on the main thread, one at a time.
struct SortKey {
    int order = 0;         // sorting order first
    float distance = 0.f;  // then far before near
    uint32_t index = 0;    // then the order the draws were made in
};

struct BuildScratch {
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<LineRenderer*> lineRenderers;
    std::vector<SpriteRenderer*> spriteRenderers;
    std::vector<TextMesh*> textMeshes;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<MeshDraw> sortedMeshes;
    std::vector<SpriteDraw> sortedSprites;
    std::vector<SortKey> keys;
};

BuildScratch& Scratch() {
    static BuildScratch scratch;
    return scratch;
}

// The enabled ones among the active components of a type.
template <class T>
const std::vector<T*>& Drawn(std::vector<T*>& out) {
    out.clear();
    Engine* engine = Engine::Current();
    if (!engine) return out;
    engine->FindObjectsOfType(out);
    std::erase_if(out, [](const T* c) { return !c->enabled(); });
    return out;
}

Vector3 Translation(const Matrix4& m) { return Vector3(m[3]); }

// Sorts draws by key, ties kept in their order, without a fresh buffer per frame.
template <class Draw, class KeyOf>
void SortDraws(std::vector<Draw>& draws, std::vector<Draw>& spare, KeyOf keyOf) {
    auto& keys = Scratch().keys;
    keys.clear();
    for (size_t i = 0; i < draws.size(); ++i) {
        SortKey k = keyOf(draws[i]);
        k.index = static_cast<uint32_t>(i);
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.index < b.index;
    });
    spare.clear();
    for (const SortKey& k : keys) spare.push_back(draws[k.index]);
    draws.swap(spare);
}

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
    BuildScratch& scratch = Scratch();
    // All draws of one renderer share its colour, so it picks the list.
    for (MeshRenderer* r : Drawn(scratch.meshRenderers)) {
        AppendMeshDraws(*r, r->DrawColor().a >= AlphaCut::kOpaque ? list.opaque : list.transparent);
    }
    const Vector3 eye = list.cameraPosition;
    SortDraws(list.transparent, scratch.sortedMeshes, [&](const MeshDraw& d) {
        return SortKey{0, V3::SqrMagnitude(Translation(d.model) - eye)};
    });
}

// Lines and texts own heap storage; the entries of the last frame are reused.
void CollectLines(SceneDrawList& list) {
    size_t used = 0;
    for (LineRenderer* line : Drawn(Scratch().lineRenderers)) {
        if (line->positionCount() < 2 || line->width <= 0.f) continue;
        if (used == list.lines.size()) list.lines.emplace_back();
        LineDraw& d = list.lines[used++];
        d.points.clear();
        d.width = line->width;
        d.color = line->color;
        for (int i = 0; i < line->positionCount(); ++i) d.points.push_back(line->WorldPosition(i));
        if (line->loop) d.points.push_back(d.points.front());
    }
    list.lines.resize(used);
}

void CollectSprites(SceneDrawList& list) {
    for (SpriteRenderer* s : Drawn(Scratch().spriteRenderers)) {
        Matrix4 model = glm::scale(s->transform().localToWorldMatrix(), Vector3(s->size, 1.f));
        list.sprites.push_back({model, s->shape, s->DrawColor(), s->VisibleArc(), s->ringThickness, s->sortingOrder});
    }
    const Vector3 eye = list.cameraPosition;
    SortDraws(list.sprites, Scratch().sortedSprites, [&](const SpriteDraw& d) {
        return SortKey{d.sortingOrder, V3::SqrMagnitude(Translation(d.model) - eye)};
    });
}

void CollectTexts(SceneDrawList& list) {
    size_t used = 0;
    for (TextMesh* t : Drawn(Scratch().textMeshes)) {
        if (t->text.empty() || t->lineHeight <= 0.f) continue;
        if (used == list.texts.size()) list.texts.emplace_back();
        TextDraw& d = list.texts[used++];
        d.model = glm::scale(t->transform().localToWorldMatrix(), Vector3(t->lineHeight));
        d.text.assign(t->text);
        d.anchor = t->anchor;
        d.color = t->color;
        d.bold = t->bold;
    }
    list.texts.resize(used);
}

// Back to an empty list, keeping the storage of every vector.
void Reset(SceneDrawList& list) {
    const SceneDrawList empty;
    list.hasCamera = empty.hasCamera;
    list.clearColor = empty.clearColor;
    list.view = empty.view;
    list.projection = empty.projection;
    list.cameraPosition = empty.cameraPosition;
    list.cameraRight = empty.cameraRight;
    list.cameraUp = empty.cameraUp;
    list.opaque.clear();
    list.transparent.clear();
    list.sprites.clear();
    list.particles.clear();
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
    BuildSceneDrawList(aspect, list);
    return list;
}

void BuildSceneDrawList(float aspect, SceneDrawList& list) { BuildSceneDrawList(Camera::main(), aspect, list); }

void BuildSceneDrawList(const Camera* camera, float aspect, SceneDrawList& list) {
    Reset(list);
    if (!camera) {
        list.lines.clear();
        list.texts.clear();
        return;
    }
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
    for (ParticleSystem* ps : Drawn(Scratch().particleSystems)) AppendParticles(*ps, list.particles);
}

}  // namespace platform
