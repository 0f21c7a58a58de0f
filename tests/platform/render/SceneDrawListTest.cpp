/*
 * Builds small scenes and inspects the draw list gathered from them, without drawing anything. The
 * fixture supplies an engine and a tagged main camera; tests add renderers, gather the list, and
 * check what was kept, in what order, and with which matrices and colours. Because the list is a
 * snapshot, a test that changes the scene or advances time gathers it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/SceneDrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

using namespace platform;

namespace {

// The camera sits at z = -10 and is not rotated, so a larger z in these tests means farther away.
// The engine member is constructed before the constructor body runs, so the camera object has an
// engine to live in.
struct SceneRenderTest : ::testing::Test {
    Engine engine;

    SceneRenderTest() {
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        cam->transform().SetPosition({0.f, 5.f, -10.f});
    }

    MeshRenderer* Mesh(PrimitiveType shape, Vector3 size, Color color = {}) {
        return GameObject::Create("mesh")->AddComponent<MeshRenderer>(shape, size, color);
    }

    static SceneDrawList List() { return BuildSceneDrawList(9.f / 16.f); }
};

// The world-space extent of the unit shapes the draws put in the world.
Bounds DrawnExtent(const std::vector<MeshDraw>& draws) {
    // The limits start inverted so that the first point replaces both. An empty draw list would
    // leave them inverted and give a negative size, which is why the caller asserts the draw count
    // first.
    Vector3 lo(1e30f), hi(-1e30f);
    for (const MeshDraw& d : draws) {
        for (const Vector3& p : UnitTriangles(d.shape)) {
            // A fourth component of 1 makes the matrix apply its translation as well as its
            // rotation and scale.
            Vector3 w(d.model * Vector4(p, 1.f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneRenderTest, DrawnShapesFillExactlyTheRendererBounds) {
    struct Case {
        PrimitiveType shape;
        Vector3 size, offset, euler;
        size_t draws;
    };
    // The offset is in local units, so the parent's scale doubles it too: the first cube's centre
    // rises to y = 0.12. A capsule is put together from three draws, and their joint extent has to
    // match the bounds, not that of a single piece.
    const Case cases[] = {
        {PrimitiveType::Cube, {0.5f, 0.12f, 0.25f}, {0.f, 0.06f, 0.f}, {0.f, 90.f, 0.f}, 1},
        {PrimitiveType::Sphere, {1.f, 2.f, 1.f}, {0.f, 1.f, 0.f}, {}, 1},
        {PrimitiveType::Cylinder, {0.6f, 3.f, 0.6f}, {1.f, 0.f, 0.f}, {}, 1},
        {PrimitiveType::Plane, {60.f, 1.f, 8.f}, {}, {}, 1},
        {PrimitiveType::Quad, {2.f, 1.f, 2.f}, {}, {}, 1},
        {PrimitiveType::Capsule, {0.5f, 1.8f, 0.5f}, {0.f, 0.9f, 0.f}, {}, 3},
    };
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("parent");
        parent->transform().SetPosition({3.f, 0.f, 7.f});
        parent->transform().SetLocalScale({2.f, 2.f, 2.f});
        MeshRenderer* r = Mesh(c.shape, c.size);
        r->offset = c.offset;
        r->transform().SetParent(&parent->transform(), false);
        r->transform().SetLocalEulerAngles(c.euler);
        std::vector<MeshDraw> draws;
        // Draws are taken from this one renderer, so objects left over from earlier cases don't
        // affect the extent.
        AppendMeshDraws(*r, draws);
        ASSERT_EQ(draws.size(), c.draws) << static_cast<int>(c.shape);
        const Bounds drawn = DrawnExtent(draws), expected = r->bounds();
        ExpectNear(drawn.center, expected.center);
        ExpectNear(drawn.size, expected.size);
    }
}

TEST_F(SceneRenderTest, WithoutAMainCameraNothingIsGathered) {
    Mesh(PrimitiveType::Cube, Vector3(1.f));
    // The camera component stays in the scene; losing its tag is enough to make the gatherer find
    // no main camera and fall back to the default sky colour.
    GameObject::Find("Main Camera")->SetTag("Untagged");
    SceneDrawList list = List();
    EXPECT_FALSE(list.hasCamera);
    EXPECT_TRUE(list.opaque.empty());
    EXPECT_EQ(list.clearColor, Color::Hex(0x9FD8F5));
}

TEST_F(SceneRenderTest, HiddenRenderersAreLeftOutAndSeeThroughOnesDrawFarthestFirst) {
    Mesh(PrimitiveType::Cube, Vector3(1.f))->gameObject()->SetActive(false);
    Mesh(PrimitiveType::Cube, Vector3(1.f))->SetEnabled(false);
    Mesh(PrimitiveType::Cube, Vector3(1.f), Color::Hex(0x555B66));
    // The near sphere is created before the far one, so creation order alone would fail the checks
    // below. An alpha of 0.5 is what sends both to the transparent list.
    MeshRenderer* near = Mesh(PrimitiveType::Sphere, Vector3(1.f), Color::Hex(0xFFFFFF, 0.5f));
    MeshRenderer* far = Mesh(PrimitiveType::Sphere, Vector3(1.f), Color::Hex(0xFFFFFF, 0.5f));
    near->transform().SetPosition({0.f, 0.f, 0.f});
    far->transform().SetPosition({0.f, 0.f, 30.f});
    SceneDrawList list = List();
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].color, Color::Hex(0x555B66));
    ASSERT_EQ(list.transparent.size(), 2u);
    // Column 3 of a glm matrix holds the translation, so this reads the object's world z.
    EXPECT_FLOAT_EQ(list.transparent[0].model[3].z, 30.f);
    EXPECT_FLOAT_EQ(list.transparent[1].model[3].z, 0.f);
}

TEST_F(SceneRenderTest, RingArcFollowsTheMaterialInDegrees) {
    struct Case {
        bool material;
        bool setArc;
        float arc;
        float shown;
    };
    // Without a material, or with the arc never set, the ring is whole. A set arc is held to 0 to
    // 360: 400 becomes 360, -5 becomes 0, and NaN, which passes no ordinary comparison, must also
    // end as 0.
    const Case cases[] = {{false, false, 0.f, 360.f}, {true, false, 0.f, 360.f}, {true, true, 90.f, 90.f},
                          {true, true, 400.f, 360.f}, {true, true, -5.f, 0.f},    {true, true, NAN, 0.f}};
    for (const Case& c : cases) {
        auto* ring = GameObject::Create("ring")->AddComponent<SpriteRenderer>(SpriteShape::Ring, Vector2(2.f),
                                                                            Color::Hex(0xFFB52E));
        if (c.material) {
            ring->material = std::make_shared<Material>(Color::Hex(0xFFFFFF, 0.5f));
            if (c.setArc) ring->material->SetFloat("_Arc2", c.arc);
        }
        SceneDrawList list = List();
        ASSERT_FALSE(list.sprites.empty());
        EXPECT_FLOAT_EQ(list.sprites.back().arcDegrees, c.shown) << c.arc;
        // The material's colour multiplies the sprite's: alpha 1 times 0.5 gives 0.5.
        EXPECT_FLOAT_EQ(list.sprites.back().color.a, c.material ? 0.5f : 1.f);
        // Removing the ring at once keeps the next case's list down to its own ring, which back()
        // then reads.
        DestroyImmediate(ring->gameObject());
    }
}

TEST_F(SceneRenderTest, SpritesDrawBySortingOrderThenFarthestFirst) {
    auto sprite = [](float z, int order) {
        auto* s = GameObject::Create("s")->AddComponent<SpriteRenderer>();
        s->transform().SetPosition({0.f, 0.f, z});
        s->sortingOrder = order;
        return s;
    };
    // Created in the reverse of the expected result. Sorting order decides first, so the sprite
    // with order 1 comes last although it is as near as the second; within order 0, z = 20 goes
    // before z = 1.
    sprite(1.f, 1);
    sprite(1.f, 0);
    sprite(20.f, 0);
    SceneDrawList list = List();
    ASSERT_EQ(list.sprites.size(), 3u);
    EXPECT_EQ(list.sprites[0].sortingOrder, 0);
    EXPECT_FLOAT_EQ(list.sprites[0].model[3].z, 20.f);
    EXPECT_FLOAT_EQ(list.sprites[1].model[3].z, 1.f);
    EXPECT_EQ(list.sprites[2].sortingOrder, 1);
}

TEST_F(SceneRenderTest, PathLinesInWorldSpaceAndClosedLoops) {
    auto* go = GameObject::Create("path");
    go->transform().SetPosition({0.f, 0.f, 5.f});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 1.f}});
    line->loop = true;
    line->width = 0.3f;
    auto* single = GameObject::Create("dot")->AddComponent<LineRenderer>();
    single->SetPositions({{0.f, 0.f, 0.f}});
    SceneDrawList list = List();
    // The one-point line has no segment to draw and is left out.
    ASSERT_EQ(list.lines.size(), 1u);
    // Closing the loop repeats the first point at the end, so three points become four. The points
    // are already in world space: (1,0,0) has moved by the object's z of 5.
    ASSERT_EQ(list.lines[0].points.size(), 4u);
    ExpectNear(list.lines[0].points[1], {1.f, 0.f, 5.f});
    ExpectNear(list.lines[0].points[3], list.lines[0].points[0]);
    EXPECT_FLOAT_EQ(list.lines[0].width, 0.3f);
}

TEST_F(SceneRenderTest, ParticlesFlyOutFallAndStopWithTheSystem) {
    auto* go = GameObject::Create("burst");
    go->transform().SetPosition({0.f, 1.f, 0.f});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->count = 6;
    ps->mainDuration = 1.f;
    ps->colors = {Color::Hex(0x3DBE5A), Color::Hex(0xFFB52E)};
    ps->Play();
    SceneDrawList start = List();
    ASSERT_EQ(start.particles.size(), 6u);
    ExpectNear(start.particles[0].center, {0.f, 1.f, 0.f});
    // Particles take the colours in turn, so index 1 gets the second one.
    EXPECT_EQ(start.particles[1].color, Color::Hex(0xFFB52E));

    engine.RunFor(0.5f);
    SceneDrawList half = List();
    ASSERT_EQ(half.particles.size(), 6u);
    for (const ParticleDraw& p : half.particles) {
        EXPECT_GT(V3::Distance(p.center, {0.f, 1.f, 0.f}), 0.5f);
        EXPECT_LT(p.size, ps->size);
    }
    // No frame runs between this change and the next gathering, yet the particles move: their
    // places are worked out from the elapsed time and the current settings when the list is built,
    // not stepped frame by frame.
    ps->gravity = 40.f;  // strong enough to pull every particle below its start
    for (const ParticleDraw& p : List().particles) EXPECT_LT(p.center.y, 1.f);

    // Brings the total to 1.1 s, past the 1 s duration.
    engine.RunFor(0.6f);
    EXPECT_TRUE(List().particles.empty());
}

TEST_F(SceneRenderTest, WorldTextScalesOneUnitToOneLine) {
    auto* text = GameObject::Create("price")->AddComponent<TextMesh>();
    text->text = "1.2K";
    text->lineHeight = 0.8f;
    // Has no text set, so it must add no entry to the list.
    GameObject::Create("blank")->AddComponent<TextMesh>();
    SceneDrawList list = List();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "1.2K");
    // A fourth component of 0 ignores translation, leaving how long one unit of text height
    // becomes in the world: 0.8, the line height.
    ExpectNear(Vector3(list.texts[0].model * Vector4(0.f, 1.f, 0.f, 0.f)), {0.f, 0.8f, 0.f});
}

}  // namespace
