/*
 * Covers the parts of mesh drawing and camera lookup that are plain arithmetic and need no window.
 * Bounds are checked through a parent transform, the draw colour through material and tile offset,
 * and screen points through the tagged main camera. Each test makes its own engine before creating
 * objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TileSheet.h"

using namespace platform;

namespace {

TEST(MeshRendererTest, WorldBoundsFollowTheTransformWithoutAWindow) {
    Engine engine;
    auto* parent = GameObject::Create("stack");
    parent->transform().SetPosition({0, 1, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    auto* bill = GameObject::Create("bill");
    bill->transform().SetParent(&parent->transform(), false);
    bill->transform().SetLocalEulerAngles({0, 90, 0});
    auto* r = bill->AddComponent<MeshRenderer>(PrimitiveType::Cube, Vector3(0.5f, 0.12f, 0.25f), Color::Hex(0x3DBE5A));
    Bounds b = r->bounds();
    // The parent's scale makes the box 1 x 0.24 x 0.5; the quarter turn about Y then swaps x and
    // z, giving 0.5 x 0.24 x 1.
    EXPECT_NEAR(b.size.x, 0.5f, 1e-4f);   // turned a quarter, doubled
    EXPECT_NEAR(b.size.y, 0.24f, 1e-4f);
    EXPECT_NEAR(b.size.z, 1.f, 1e-4f);
    EXPECT_NEAR(b.center.y, 1.f, 1e-4f);
    EXPECT_TRUE(b.Contains({0, 1.1f, 0}));
}

TEST(MeshRendererTest, MaterialPropertiesAndSharedMaterial) {
    Engine engine;
    auto* r = GameObject::Create("ring")->AddComponent<MeshRenderer>();
    r->color = Color::Hex(0xF25A5A);
    // The material returned here takes the renderer's colour and is the same object as
    // r->material, so the arc set through m is read back through the renderer.
    Material& m = r->sharedMaterial();
    EXPECT_EQ(m.color, r->color);
    m.SetFloat("_Arc2", 120.f);
    m.SetTextureOffset("_MainTex", {0.5f, 0.f});
    EXPECT_FLOAT_EQ(r->material->GetFloat("_Arc2"), 120.f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.f);
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.5f, 0.f));
}

TEST(CameraTest, MainCameraAndScreenProjection) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* go = GameObject::Create("cam");
    auto* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);  // untagged
    go->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), cam);
    go->transform().SetPosition({0, 0, -10});
    // The origin lies straight ahead of the camera, so it lands at half of 540 x 960, which is
    // (270, 480).
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0}, 540, 960);
    EXPECT_NEAR(centre.x, 270.f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.f, 1e-3f);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}, 540, 960).x, 270.f);  // +X is right
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}, 540, 960).y, 480.f);  // origin bottom left
}

}  // namespace

TEST(MeshRendererTest, AMainTextureTintsTheSurfaceWithTheTileUnderTheOffset) {
    Engine engine;
    auto* r = GameObject::Create("balloon")->AddComponent<MeshRenderer>();
    Material& m = r->sharedMaterial();
    m.color = {0.5f, 1.f, 1.f, 1.f};
    EXPECT_EQ(r->DrawColor(), m.color) << "no texture: the colour alone";
    const Color red{1.f, 0.f, 0.f, 1.f}, blue{0.f, 0.f, 1.f, 1.f};
    // 4 x 2 tiles from the bottom left; the last one is missing and reads white.
    m.mainTexture = std::make_shared<TileSheet>(4, 2, std::vector<Color>{Color{}, red, Color{}, Color{}, blue, Color{}, Color{}});
    // Tiles count along x first, then up. Offset (0, 0.5) is column 0 of row 1, index 4, blue;
    // (0.75, 0.5) is index 7, past the seven colours given. Offsets wrap, so (1.25, -1) equals
    // (0.25, 0). The value 0.2499999 must still pick tile 1, since an offset stepped in floats can
    // fall just short of a tile's edge.
    struct Case {
        Vector2 offset;
        Color tile;
    } cases[] = {{{0.f, 0.f}, Color{}},     {{0.25f, 0.f}, red},       {{0.f, 0.5f}, blue},
                 {{1.25f, -1.f}, red},      {{0.75f, 0.5f}, Color{}},  {{0.2499999f, 0.f}, red}};
    for (const Case& c : cases) {
        m.SetTextureOffset(Material::kMainTex, c.offset);
        EXPECT_EQ(r->DrawColor(), Tint(m.color, c.tile)) << c.offset.x << "," << c.offset.y;
    }
}
