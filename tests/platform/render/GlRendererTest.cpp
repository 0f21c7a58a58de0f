// The GL renderer drawing into a hidden window on SDL's offscreen driver
// (Mesa's llvmpipe), read back pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 192;

struct Rgb {
    int r, g, b;
};

Rgb ToRgb(Color c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

struct GlRenderTest : ::testing::Test {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        WindowSettings s;
        s.width = kWidth;
        s.height = kHeight;
        s.hidden = true;
        s.allowOffscreen = true;
        s.videoDriver = "offscreen";
        window = SdlWindow::Open(s);
        if (!window) GTEST_SKIP() << "no offscreen OpenGL 3.3 on this machine";
        renderer = std::make_unique<GlRenderer>(*window);
        ASSERT_TRUE(renderer->ok());
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        renderer.reset();
        window.reset();
    }

    // A camera at -10 on Z looking along +Z.
    void AddCamera() {
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        cam->transform().SetPosition({0.f, 0.f, -10.f});
    }

    PixelImage Draw() {
        renderer->Render();
        PixelImage image;
        EXPECT_TRUE(renderer->ReadLastFrame(image));
        return image;
    }

    Canvas* AddCanvas() { return GameObject::Create("Canvas")->AddComponent<Canvas>(); }

    template <class T>
    T* OnCanvas(Canvas* canvas, Vector2 anchor, Vector2 position, Vector2 size) {
        auto* go = GameObject::Create("element");
        go->transform().SetParent(&canvas->transform(), false);
        go->AddComponent<RectTransform>()->Place(anchor, position, size);
        return go->AddComponent<T>();
    }
};

// Pixel x from the left, y from the bottom (the world's screen convention).
Rgb PixelAt(const PixelImage& image, int x, int yFromBottom) {
    const uint8_t* p = image.At(x, image.height - 1 - yFromBottom);
    return {p[0], p[1], p[2]};
}

void ExpectRgb(Rgb got, Rgb want, int tolerance) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(GlRenderTest, NothingToReadBeforeTheFirstFrame) {
    PixelImage image;
    EXPECT_FALSE(renderer->ReadLastFrame(image));
}

TEST_F(GlRenderTest, ClearsToTheSkyWithoutACamera) {
    PixelImage image = Draw();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    ExpectRgb(PixelAt(image, 0, 0), ToRgb(Color::Hex(0x9FD8F5)), 0);
    ExpectRgb(PixelAt(image, kWidth - 1, kHeight - 1), ToRgb(Color::Hex(0x9FD8F5)), 0);
}

TEST_F(GlRenderTest, ACubeInFrontOfTheCameraIsShadedInItsOwnColour) {
    AddCamera();
    GameObject::Create("cube")->AddComponent<MeshRenderer>(PrimitiveType::Cube, Vector3(2.f), Color::Hex(0xF25A5A));
    PixelImage image = Draw();
    const Rgb centre = PixelAt(image, kWidth / 2, kHeight / 2);
    // The face towards the camera is lit less than full but keeps its hue.
    EXPECT_GT(centre.r, 120);
    EXPECT_GT(centre.r, centre.g + 50);
    EXPECT_GT(centre.r, centre.b + 50);
    ExpectRgb(PixelAt(image, 2, 2), ToRgb(Color::Hex(0x9FD8F5)), 0);
}

// Meshes of one shape go out in one batch with per-copy colours, back faces
// culled and copies outside the view dropped: none of that may lose a copy
// that shows, mirrored ones and long ones whose centre lies out of view included.
TEST_F(GlRenderTest, EveryVisibleCopyShowsInItsOwnColour) {
    struct Case {
        const char* name;
        PrimitiveType shape;
        Vector3 position, scale;
        uint32_t colour;
        Vector3 lookAt;  // a world point the copy covers
        bool core;       // a dark ball inside, which only culling the wrong faces would show
    };
    const Case cases[] = {
        {"cube", PrimitiveType::Cube, {-1.5f, 2.5f, 0.f}, Vector3(1.5f), 0xF25A5A, {-1.5f, 2.5f, -0.75f}, true},
        {"cube mirrored in x", PrimitiveType::Cube, {1.5f, 2.5f, 0.f}, {-1.5f, 1.5f, 1.5f}, 0x3DBE5A, {1.5f, 2.5f, -0.75f}, true},
        {"sphere mirrored in y", PrimitiveType::Sphere, {-1.5f, -2.5f, 0.f}, {1.5f, -1.5f, 1.5f}, 0xF25A5A,
         {-1.5f, -2.5f, -0.75f}, true},
        {"long bar centred out of view", PrimitiveType::Cube, {22.f, 0.f, 0.f}, {40.f, 1.f, 1.f}, 0xFFB52E,
         {2.6f, 0.f, -0.5f}, false},
    };
    AddCamera();
    for (const Case& c : cases) {
        auto* go = GameObject::Create(c.name);
        go->transform().SetPosition(c.position);
        go->transform().SetLocalScale(c.scale);
        go->AddComponent<MeshRenderer>(c.shape, Vector3(1.f), Color::Hex(c.colour));
        if (!c.core) continue;
        auto* core = GameObject::Create("core");
        core->transform().SetPosition(c.position);
        core->AddComponent<MeshRenderer>(PrimitiveType::Sphere, Vector3(0.8f), Color::Hex(0x1E2430));
    }
    PixelImage image = Draw();
    Camera* camera = Camera::main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 at = camera->WorldToScreenPoint(c.lookAt, kWidth, kHeight);
        const Rgb got = PixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
        const Rgb want = ToRgb(Color::Hex(c.colour));
        // Shading scales the colour; its largest channel stays the largest.
        const int wantMax = std::max({want.r, want.g, want.b});
        const int gotMax = std::max({got.r, got.g, got.b});
        const Rgb sky = ToRgb(Color::Hex(0x9FD8F5));
        EXPECT_GT(std::abs(got.r - sky.r) + std::abs(got.g - sky.g) + std::abs(got.b - sky.b), 80) << "sky, not the copy";
        EXPECT_EQ(want.r == wantMax, got.r == gotMax) << got.r << " " << got.g << " " << got.b;
        EXPECT_EQ(want.g == wantMax, got.g == gotMax) << got.r << " " << got.g << " " << got.b;
        EXPECT_EQ(want.b == wantMax, got.b == gotMax) << got.r << " " << got.g << " " << got.b;
    }
}

TEST_F(GlRenderTest, AHalfRingShowsItsArcBrightAndTheRestFaint) {
    AddCamera();
    auto* ring = GameObject::Create("ring")->AddComponent<SpriteRenderer>(SpriteShape::Ring, Vector2(6.f),
                                                                        Color::Hex(0x1E2430));
    ring->ringThickness = 0.4f;
    ring->material = std::make_shared<Material>();
    ring->material->SetFloat("_Arc2", 180.f);  // the right half, clockwise from the top
    PixelImage image = Draw();
    // The ring runs from radius 1.8 to 3; look at its middle on the horizontal through the centre.
    const float pixelsPerUnit = kHeight / (2.f * 10.f * std::tan(glm::radians(30.f)));
    const int offset = static_cast<int>(2.4f * pixelsPerUnit);
    const Rgb right = PixelAt(image, kWidth / 2 + offset, kHeight / 2);
    const Rgb left = PixelAt(image, kWidth / 2 - offset, kHeight / 2);
    const Rgb sky = ToRgb(Color::Hex(0x9FD8F5));
    EXPECT_LT(right.b, 80);                 // nearly the ring's dark colour
    EXPECT_GT(left.b, right.b + 80);        // only a faint track
    EXPECT_LT(left.b, sky.b);
    ExpectRgb(PixelAt(image, kWidth / 2, kHeight / 2), sky, 0);  // the hole
}

TEST_F(GlRenderTest, CanvasImagesLandAtTheirScaledRects) {
    Canvas* canvas = AddCanvas();
    // 200 x 200 reference pixels at the top left: 20 x 20 screen pixels.
    OnCanvas<Image>(canvas, {0.f, 1.f}, {0.f, 0.f}, {200.f, 200.f})->color = Color::Hex(0x3DBE5A);
    Image* bar = OnCanvas<Image>(canvas, {0.f, 0.f}, {0.f, 0.f}, {1080.f, 100.f});
    bar->color = Color::Hex(0xFFB52E);
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    PixelImage image = Draw();
    ExpectRgb(PixelAt(image, 10, kHeight - 10), ToRgb(Color::Hex(0x3DBE5A)), 1);
    ExpectRgb(PixelAt(image, 25, kHeight - 10), ToRgb(Color::Hex(0x9FD8F5)), 1);
    ExpectRgb(PixelAt(image, 20, 5), ToRgb(Color::Hex(0xFFB52E)), 1);
    ExpectRgb(PixelAt(image, 80, 5), ToRgb(Color::Hex(0x9FD8F5)), 1);
}

TEST_F(GlRenderTest, TextIsRasterisedInsideItsRect) {
    Canvas* canvas = AddCanvas();
    Image* plate = OnCanvas<Image>(canvas, {0.5f, 0.5f}, {0.f, 0.f}, {1080.f, 400.f});
    plate->color = Color::Hex(0xFFFFFF);
    Text* text = OnCanvas<Text>(canvas, {0.5f, 0.5f}, {0.f, 0.f}, {1080.f, 400.f});
    text->text = "8888";
    text->fontSize = 300;
    text->bold = true;
    PixelImage image = Draw();
    int dark = 0;
    for (int y = kHeight / 2 - 20; y < kHeight / 2 + 20; ++y) {
        for (int x = 0; x < kWidth; ++x) dark += PixelAt(image, x, y).r < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 100);
    // Above the plate nothing of the text shows.
    ExpectRgb(PixelAt(image, kWidth / 2, kHeight - 5), ToRgb(Color::Hex(0x9FD8F5)), 0);
}

TEST_F(GlRenderTest, TheCameraImageShowsTheSceneWithoutTheCanvasAndSizesItself) {
    AddCamera();
    GameObject::Create("cube")->AddComponent<MeshRenderer>(PrimitiveType::Cube, Vector3(2.f), Color::Hex(0xF25A5A));
    Canvas* canvas = AddCanvas();
    OnCanvas<Image>(canvas, {0.5f, 0.5f}, {0.f, 0.f}, {1080.f, 1920.f})->color = Color::Hex(0x3DBE5A);
    PixelImage camera;
    ASSERT_TRUE(renderer->RenderCameraImage(54, 96, camera));
    ASSERT_EQ(camera.width, 54);
    ASSERT_EQ(camera.height, 96);
    EXPECT_GT(PixelAt(camera, 27, 48).r, 120);  // the cube
    ExpectRgb(PixelAt(camera, 1, 1), ToRgb(Color::Hex(0x9FD8F5)), 0);  // sky, not the panel
    // The window's own frame still has its canvas.
    const PixelImage frame = Draw();
    ExpectRgb(PixelAt(frame, 1, 1), ToRgb(Color::Hex(0x3DBE5A)), 1);
}

TEST_F(GlRenderTest, ImmediateModeLabelsAreDrawnOverTheCanvas) {
    Canvas* canvas = AddCanvas();
    OnCanvas<Image>(canvas, {0.5f, 0.5f}, {0.f, 0.f}, {1080.f, 1920.f})->color = Color::Hex(0xFFFFFF);
    GUIStyle style;
    style.fontSize = 60;
    style.textColor = Color{1.f, 0.f, 0.f, 1.f};
    style.bold = true;
    Screen::SetSize(kWidth, kHeight);  // as the window run sets it from the window
    GUI::Label({0.f, 0.f, static_cast<float>(kWidth), 80.f}, "8888", style);  // the top of the screen
    Screen::SetSize(540, 960);
    const PixelImage image = Draw();
    int red = 0;
    for (int y = kHeight - 80; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = PixelAt(image, x, y);
            red += (p.r > 200 && p.g < 100) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 50);
    ExpectRgb(PixelAt(image, kWidth / 2, 10), ToRgb(Color::Hex(0xFFFFFF)), 0);
}

// A preview camera far off draws a red cube on green into its texture; the
// canvas shows that picture in its rect: the placeholder before any camera
// drew it, and the last picture once its camera is off, as a texture keeps it.
TEST_F(GlRenderTest, APictureShowsWhatItsCameraDrewIntoTheTexture) {
    AddCamera();
    auto texture = std::make_shared<RenderTexture>(64, 64, 24);
    auto* eye = GameObject::Create("preview camera");
    eye->transform().SetPosition({100.f, 0.f, -5.f});
    Camera* preview = eye->AddComponent<Camera>();
    preview->targetTexture = texture;
    preview->backgroundColor = Color::Hex(0x3DBE5A);
    auto* cube = GameObject::Create("model");
    cube->transform().SetPosition({100.f, 0.f, 0.f});
    cube->AddComponent<MeshRenderer>(PrimitiveType::Cube, Vector3(2.f), Color::Hex(0xF25A5A));
    // 600 reference pixels: 60 screen pixels in the middle.
    OnCanvas<RawImage>(AddCanvas(), {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 600.f})->texture = texture;
    struct Step {
        const char* name;
        bool cameraOn;
        bool picture;
    };
    for (const Step& step : {Step{"never drawn", false, false}, Step{"drawn", true, true}, Step{"camera off", false, true}}) {
        SCOPED_TRACE(step.name);
        preview->SetEnabled(step.cameraOn);
        PixelImage image = Draw();
        const Rgb centre = PixelAt(image, kWidth / 2, kHeight / 2);
        const Rgb corner = PixelAt(image, kWidth / 2 - 27, kHeight / 2 - 27);
        if (step.picture) {
            EXPECT_GT(centre.r, centre.g + 50) << "the cube";
            ExpectRgb(corner, ToRgb(Color::Hex(0x3DBE5A)), 2);
        } else {
            ExpectRgb(centre, ToRgb(Color::Hex(CanvasLook::kPicturePlaceholder)), 2);
        }
        ExpectRgb(PixelAt(image, 5, 5), ToRgb(Color::Hex(0x9FD8F5)), 0);  // the main camera's sky
    }
}

}  // namespace
