/*
 * Turns a scene draw list into GL draws in a fixed order: opaque meshes and lines write depth,
 * then sprites, see-through meshes, texts and particles only test against it. Meshes are culled
 * against the view volume and drawn as instances by the mesh program. The rest is built on the CPU
 * as triangles and sent through the shared stream to the world program, with uMode choosing the
 * look. A stage whose list is empty returns before it touches GL; the others select their program
 * and set the common uniforms themselves.
 */
#include "platform/render/GlScenePass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/CanvasDrawList.h"

namespace platform {
namespace {

using L = SceneLook;

// Sent to the world program as uMode. kFlat serves lines, particles and sprites that are neither
// ring nor circle.
enum WorldMode { kFlat = 0, kDisc = 1, kRing = 2, kText = 3 };


void SetCommon(GlProgram& p, const SceneDrawList& list) {
    p.Use();
    p.Set("uViewProjection", list.projection * list.view);
    p.Set("uEye", list.cameraPosition);
    p.Set("uFogColor", list.clearColor);
    p.Set("uFog", Vector2(L::kFogStart, L::kFogEnd));
}

// The six planes of the view volume (inside: dot(plane, point) >= 0).
using Frustum = std::array<Vector4, 6>;

// A point is in view when -w <= x <= w in clip space, and likewise for y and z. So w + x >= 0 and
// w - x >= 0 each give a plane: the matrix's last row plus or minus the row of that axis. The
// planes are not normalised, which Visible allows for.
Frustum FrustumOf(const Matrix4& viewProjection) {
    const Matrix4 t = glm::transpose(viewProjection);  // rows of the matrix as columns
    Frustum f;
    for (int axis = 0; axis < 3; ++axis) {
        f[2 * axis] = t[3] + t[axis];
        f[2 * axis + 1] = t[3] - t[axis];
    }
    return f;
}

// A unit shape reaches at most to a cube's corner from its centre.
bool Visible(const Frustum& frustum, const Matrix4& model) {
    const Vector3 centre(model[3]);
    // The longest axis sizes the bounding sphere, so a stretched shape gets more room than it
    // fills: scales 1, 4, 1 give a radius of 4 times kUnitReach.
    const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                                  glm::length(Vector3(model[2]))});
    const float radius = L::kUnitReach * scale;
    for (const Vector4& p : frustum) {
        // The plane's normal may have any length, so the radius is scaled by it instead of
        // dividing the distance. One plane with the whole sphere behind it is enough to reject; a
        // sphere just outside a corner of the volume may still pass, which costs a draw but loses
        // nothing.
        if (glm::dot(Vector3(p), centre) + p.w < -radius * glm::length(Vector3(p))) return false;
    }
    return true;
}

MeshInstance Instance(const MeshDraw& m) { return {m.model, Vector4(m.color.r, m.color.g, m.color.b, m.color.a)}; }

void BeginMeshes(GlDevice& d, const SceneDrawList& list) {
    SetCommon(d.mesh, list);
    d.mesh.Set("uLight", glm::normalize(Vector3(L::kLightX, L::kLightY, L::kLightZ)));
    d.mesh.Set("uShade", Vector3(L::kAmbient, L::kSun, L::kSky));
}

// Opaque meshes need no order: one instanced draw per shape and facing,
// nearest first so that hidden pixels fail the depth test early. Closed
// shapes show only their outside; the plane shows both sides.
void DrawOpaqueMeshes(GlDevice& d, const SceneDrawList& list, const Frustum& frustum) {
    if (list.opaque.empty()) return;
    BeginMeshes(d, list);
    // The batches still hold copies from the previous view, and batches[0] perhaps the last run of
    // DrawTransparentMeshes.
    for (auto& batch : d.batches) batch.clear();
    for (auto& batch : d.mirrored) batch.clear();
    for (const MeshDraw& m : list.opaque) {
        const int slot = GlDevice::Slot(m.shape);
        if (slot < 0 || !Visible(frustum, m.model)) continue;
        // An odd number of negative scales reverses the winding: (-1, 1, 1) has a negative
        // determinant, (-1, -1, 1) a positive one.
        const bool mirrored = glm::determinant(glm::mat3(m.model)) < 0.f;
        (mirrored ? d.mirrored : d.batches)[slot].push_back(Instance(m));
    }
    const Vector3 eye = list.cameraPosition;
    auto nearer = [&](const MeshInstance& a, const MeshInstance& b) {
        return V3::SqrMagnitude(Vector3(a.model[3]) - eye) < V3::SqrMagnitude(Vector3(b.model[3]) - eye);
    };
    glEnable(GL_CULL_FACE);
    for (int i = 0; i < GlDevice::kMeshShapes; ++i) {
        const bool closed = i != GlDevice::Slot(PrimitiveType::Plane);
        if (!closed) glDisable(GL_CULL_FACE);
        for (bool mirrored : {false, true}) {
            std::vector<MeshInstance>& batch = (mirrored ? d.mirrored : d.batches)[i];
            std::sort(batch.begin(), batch.end(), nearer);
            // With kFrontCounterClockwise true, plain copies get GL_CCW and mirrored ones GL_CW;
            // with it false the two swap.
            glFrontFace(mirrored == L::kFrontCounterClockwise ? GL_CW : GL_CCW);
            d.meshes[i].DrawInstances(batch);
        }
        if (!closed) glEnable(GL_CULL_FACE);
    }
    // The later stages rely on culling being off, since their quads and ribbons may be wound
    // either way towards the eye.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// See-through meshes keep their back-to-front order: one draw per run of one shape.
void DrawTransparentMeshes(GlDevice& d, const SceneDrawList& list, const Frustum& frustum) {
    if (list.transparent.empty()) return;
    BeginMeshes(d, list);
    // Borrowed as scratch space; the opaque stage runs earlier and has already drawn what it held.
    std::vector<MeshInstance>& run = d.batches[0];
    run.clear();
    int runSlot = -1;
    for (const MeshDraw& m : list.transparent) {
        const int slot = GlDevice::Slot(m.shape);
        if (slot < 0 || !Visible(frustum, m.model)) continue;
        // A change of shape ends the run: cube, cube, sphere, cube makes three draws. Joining all
        // the cubes would put the last one before the sphere and blend them in the wrong order.
        if (slot != runSlot && !run.empty()) {
            d.meshes[runSlot].DrawInstances(run);
            run.clear();
        }
        runSlot = slot;
        run.push_back(Instance(m));
    }
    // No change of shape follows the last run, so it is drawn here.
    if (!run.empty()) d.meshes[runSlot].DrawInstances(run);
}

StreamVertex V(const Vector3& p, float u, float v) { return {p, Vector4(u, v, 0.f, 0.f)}; }

// Two triangles over the corners lo-lo, hi-lo, hi-hi, lo-hi.
void PushQuad(std::vector<StreamVertex>& out, const StreamVertex& a, const StreamVertex& b, const StreamVertex& c,
              const StreamVertex& e) {
    out.insert(out.end(), {a, b, c, a, c, e});
}

// The corners lie in the model's XY plane. With flipV the lower edge gets v = 1 and the upper edge
// v = 0.
void PushModelQuad(std::vector<StreamVertex>& out, const Matrix4& model, Vector2 lo, Vector2 hi, bool flipV) {
    auto at = [&](float x, float y) { return Vector3(model * Vector4(x, y, 0.f, 1.f)); };
    const float v0 = flipV ? 1.f : 0.f, v1 = flipV ? 0.f : 1.f;
    PushQuad(out, V(at(lo.x, lo.y), 0.f, v0), V(at(hi.x, lo.y), 1.f, v0), V(at(hi.x, hi.y), 1.f, v1),
             V(at(lo.x, hi.y), 0.f, v1));
}

// A ribbon along the points, turned towards the eye.
std::vector<StreamVertex> Ribbon(const LineDraw& line, const SceneDrawList& list) {
    std::vector<StreamVertex> out;
    const size_t n = line.points.size();
    std::vector<Vector3> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        // Runs from the previous point to the next, so both segments at a point share its two
        // corners and join without a gap. The ends use their single segment: with three points, i
        // = 0 takes 1 minus 0, i = 1 takes 2 minus 0, and i = 2 takes 2 minus 1.
        Vector3 along = line.points[std::min(i + 1, n - 1)] - line.points[i == 0 ? 0 : i - 1];
        Vector3 side = V3::Cross(along, list.cameraPosition - line.points[i]);
        // The cross product vanishes where the line heads straight for the eye or the points
        // coincide. Normalising it would then give NaN, so the camera's right is used.
        side = V3::SqrMagnitude(side) > 1e-12f ? glm::normalize(side) : list.cameraRight;
        left[i] = line.points[i] - side * (line.width * 0.5f);
        right[i] = line.points[i] + side * (line.width * 0.5f);
    }
    // Since n is unsigned, n - 1 would wrap for an empty line; this form makes no quads for fewer
    // than two points.
    for (size_t i = 0; i + 1 < n; ++i) {
        PushQuad(out, V(left[i], 0.f, 0.f), V(right[i], 1.f, 0.f), V(right[i + 1], 1.f, 1.f), V(left[i + 1], 0.f, 1.f));
    }
    return out;
}

void DrawLines(GlDevice& d, const SceneDrawList& list) {
    if (list.lines.empty()) return;
    SetCommon(d.world, list);
    d.world.Set("uMode", kFlat);
    for (const LineDraw& line : list.lines) {
        d.world.Set("uColor", line.color);
        d.stream.Draw(Ribbon(line, list));
    }
}

void DrawSprites(GlDevice& d, const SceneDrawList& list) {
    if (list.sprites.empty()) return;
    SetCommon(d.world, list);
    d.world.Set("uTrack", L::kRingTrack);
    // Ground sprites lie on the ground; pull them forward so they never flicker into it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(L::kSpriteOffsetFactor, L::kSpriteOffsetUnits);
    for (const SpriteDraw& s : list.sprites) {
        const int mode = s.shape == SpriteShape::Ring ? kRing : s.shape == SpriteShape::Circle ? kDisc : kFlat;
        d.world.Set("uMode", mode);
        d.world.Set("uColor", s.color);
        d.world.Set("uArc", s.arcDegrees);
        d.world.Set("uThickness", s.ringThickness);
        std::vector<StreamVertex> quad;
        PushModelQuad(quad, s.model, {-0.5f, -0.5f}, {0.5f, 0.5f}, false);
        d.stream.Draw(quad);
    }
    // The offset is global GL state and would also shift the meshes, texts and particles drawn
    // next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void DrawTexts(GlDevice& d, const SceneDrawList& list) {
    if (list.texts.empty()) return;
    SetCommon(d.world, list);
    d.world.Set("uMode", kText);
    d.world.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    for (const TextDraw& t : list.texts) {
        const TextTexture* tex = d.text.Get(t.text, L::kTextPixels, t.bold, 0, t.anchor);
        if (!tex || tex->lineSkip <= 0) continue;
        // Dividing by lineSkip makes a line one unit high before the model scales it: 200 by 80
        // pixels with a lineSkip of 40 gives a quad of 5 by 2.
        const Vector2 size(static_cast<float>(tex->width) / tex->lineSkip, static_cast<float>(tex->height) / tex->lineSkip);
        // Puts the anchor at the model's origin: a fraction of 0.5 both ways starts that 5 by 2
        // quad at (-2.5, -1).
        const Vector2 lo = -size * AlignmentFraction(t.anchor);
        glBindTexture(GL_TEXTURE_2D, tex->texture);
        d.world.Set("uColor", t.color);
        std::vector<StreamVertex> quad;
        PushModelQuad(quad, t.model, lo, lo + size, true);
        d.stream.Draw(quad);
    }
}

void DrawParticles(GlDevice& d, const SceneDrawList& list) {
    if (list.particles.empty()) return;
    SetCommon(d.world, list);
    d.world.Set("uMode", kFlat);
    for (const ParticleDraw& p : list.particles) {
        // Half the size along the camera's right and up keeps the quad facing the view; a size of
        // 2 reaches 1 each way from the centre.
        const Vector3 r = list.cameraRight * (p.size * 0.5f), u = list.cameraUp * (p.size * 0.5f);
        std::vector<StreamVertex> quad;
        PushQuad(quad, V(p.center - r - u, 0.f, 0.f), V(p.center + r - u, 1.f, 0.f), V(p.center + r + u, 1.f, 1.f),
                 V(p.center - r + u, 0.f, 1.f));
        // The colour is a uniform, not vertex data, so particles of different colours cannot share
        // a draw.
        d.world.Set("uColor", p.color);
        d.stream.Draw(quad);
    }
}

}  // namespace

void DrawScene(GlDevice& d, const SceneDrawList& list) {
    if (!list.hasCamera) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const Frustum frustum = FrustumOf(list.projection * list.view);
    DrawOpaqueMeshes(d, list, frustum);
    // The blend function itself comes from the caller. Lines blend but still write depth, so they
    // hide whatever is drawn later behind them.
    glEnable(GL_BLEND);
    DrawLines(d, list);
    // From here on depth is tested but not written, so a see-through surface cannot block a later
    // one behind it.
    glDepthMask(GL_FALSE);
    DrawSprites(d, list);
    DrawTransparentMeshes(d, list, frustum);
    DrawTexts(d, list);
    DrawParticles(d, list);
    // The mask also governs glClear: left off, the next clear would not reset the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace platform
