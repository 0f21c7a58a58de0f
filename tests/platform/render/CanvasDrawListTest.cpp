/*
 * Builds small UI scenes, flattens them with BuildCanvasDrawList and checks the resulting
 * commands: their rects, colours, text sizes and order. The screen is half the reference size, so
 * lengths given in reference pixels come out halved. The order of the list is the order of
 * painting, so a later command lies on top of an earlier one. One test passes the list on to
 * TextureCameras, which picks the cameras whose pictures are on show. The scene objects live in
 * the fixture and stay until they are destroyed, so a test that builds several scenes in a loop
 * has to clear up after each.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/CanvasDrawList.h"
#include "platform/render/TextureCameras.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScene.h"

using namespace platform;

namespace {

// The default window is half the reference resolution.
const Vector2 kScreen{540.f, 960.f};

// The test framework makes a new fixture for each test, so every test starts with a fresh scene.
struct CanvasRenderTest : ::testing::Test {
    ui_test::UiScene ui;

    // The position is an offset from the anchor in reference pixels, and the anchor is a fraction
    // of the parent's rect with y pointing up. Without a parent the element belongs to ui.canvas.
    Image* ImageAt(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, Color color,
                   GameObject* parent = nullptr) {
        auto* image = ui.Element(name, anchor, position, size, parent)->gameObject()->AddComponent<Image>();
        image->color = color;
        return image;
    }
};

// x and y are the lower left corner in screen pixels. The tolerance of a thousandth of a pixel
// allows for rounding in the scaling, not for a layout that is off.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(CanvasRenderTest, ReferencePixelsScaleToTheScreenInHierarchyOrder) {
    // A plate at the top left with 40 px margins, and an icon inside it.
    Image* plate = ImageAt("plate", {0.f, 1.f}, {40.f, -40.f}, {330.f, 96.f}, Color::Hex(0xFFFFFF, 0.95f));
    ImageAt("icon", {0.f, 0.5f}, {20.f, 0.f}, {64.f, 64.f}, Color::Hex(0x3DBE5A), plate->gameObject());
    std::vector<UiDrawCommand> list = BuildCanvasDrawList(kScreen);
    ASSERT_EQ(list.size(), 2u);
    // The top edge is 40 reference pixels, or 20 on screen, below 960. Taking off the height of 48
    // gives y 892.
    ExpectRect(list[0].rect, 20.f, 960.f - 20.f - 48.f, 165.f, 48.f);
    EXPECT_EQ(list[0].color, Color::Hex(0xFFFFFF, 0.95f));
    // The icon is anchored to the middle of the plate's left side: x is 20 + 10, and y is the
    // plate's centre, 892 + 24, less half the icon's height of 32, which makes 900.
    ExpectRect(list[1].rect, 30.f, 892.f + 24.f - 16.f, 32.f, 32.f);
}

TEST_F(CanvasRenderTest, FillsShrinkTheRectOrSweep) {
    // The radial flag says whether the command must carry a sweep. Horizontal and vertical fills
    // cut the rect itself, from the left or bottom for origin 0 and from the right or top for
    // origin 1: a quarter of 100 from the right starts at x 75. A radial fill keeps the full rect
    // and passes its amount on, except at 1, where a plain shape is enough. Without a fill method
    // the amount has no effect.
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect expected;
        bool radial;
    };
    // A 200 x 100 reference rect at the origin: 100 x 50 screen pixels.
    const Case cases[] = {
        {FillMethod::None, 0, 0.25f, {0.f, 0.f, 100.f, 50.f}, false},
        {FillMethod::Horizontal, 0, 0.25f, {0.f, 0.f, 25.f, 50.f}, false},
        {FillMethod::Horizontal, 1, 0.25f, {75.f, 0.f, 25.f, 50.f}, false},
        {FillMethod::Vertical, 0, 0.5f, {0.f, 0.f, 100.f, 25.f}, false},
        {FillMethod::Vertical, 1, 0.5f, {0.f, 25.f, 100.f, 25.f}, false},
        {FillMethod::Radial, 2, 0.3f, {0.f, 0.f, 100.f, 50.f}, true},
        {FillMethod::Radial, 2, 1.f, {0.f, 0.f, 100.f, 50.f}, false},
    };
    for (const Case& c : cases) {
        Image* bar = ImageAt("bar", {0.f, 0.f}, {0.f, 0.f}, {200.f, 100.f}, Color::Hex(0xF6E05E));
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->SetFillAmount(c.amount);
        std::vector<UiDrawCommand> list = BuildCanvasDrawList(kScreen);
        ASSERT_EQ(list.size(), 1u);
        ExpectRect(list[0].rect, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        ASSERT_EQ(list[0].radial.has_value(), c.radial);
        if (c.radial) {
            EXPECT_FLOAT_EQ(list[0].radial->amount, c.amount);
            EXPECT_EQ(list[0].radial->origin, 2);
        }
        // Must go at once, before the next case builds its own bar; otherwise the next list would
        // hold two commands and fail the size check.
        DestroyImmediate(bar->gameObject());
    }
}

TEST_F(CanvasRenderTest, EmptyFillsInvisibleColoursAndBlankTextsDrawNothing) {
    ImageAt("empty bar", {0.f, 0.f}, {}, {100.f, 10.f}, {})->fillMethod = FillMethod::Horizontal;
    // The line above yields the assigned value and not the image, so the bar is looked up again by
    // name.
    GameObject::Find("empty bar")->GetComponent<Image>()->SetFillAmount(0.f);
    ImageAt("clear", {0.f, 0.f}, {}, {100.f, 10.f}, Color::Hex(0xFFFFFF, 0.f));
    ui.Element("blank", {0.f, 0.f}, {}, {100.f, 10.f})->gameObject()->AddComponent<Text>();
    // Each element has a rect of real size, so it is the zero fill, the zero alpha and the missing
    // text that must keep them out of the list.
    EXPECT_TRUE(BuildCanvasDrawList(kScreen).empty());
}

TEST_F(CanvasRenderTest, PanelsGetARoundedShapeAndAShadowUnderneath) {
    Image* panel = ImageAt("panel", {0.5f, 0.5f}, {}, {900.f, 600.f}, Color::Hex(0xFFFFFF, 0.95f));
    panel->cornerRadius = 24.f;
    panel->shadow = true;
    panel->sprite = std::make_shared<Sprite>("tinted", Color::Hex(0x808080));
    std::vector<UiDrawCommand> list = BuildCanvasDrawList(kScreen);
    // One image gives two commands, the shadow and then the panel, so code that counts commands
    // can't assume one per element.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].color.r, 0.f);  // the shadow first, dark and soft
    EXPECT_GT(list[0].softness, 0.f);
    // With y pointing up, a smaller y means that the shadow sits a little lower than the panel.
    EXPECT_LT(list[0].rect.y, list[1].rect.y);
    // Corner radii are given in reference pixels as well, so 24 becomes 12.
    EXPECT_FLOAT_EQ(list[1].cornerRadius, 12.f);
    // The image is white, so the product is the sprite's grey, 128 / 255 = 0.502; the alpha of
    // 0.95 comes from the image.
    EXPECT_NEAR(list[1].color.r, 0x80 / 255.f, 1e-4f);  // sprite colour times image colour
    EXPECT_FLOAT_EQ(list[1].color.a, 0.95f);
}

TEST_F(CanvasRenderTest, ButtonsTintTheirPictureWhenPressedOrNotInteractable) {
    Button* play = ui.ButtonAt("play", {540.f, 400.f}, {400.f, 120.f});
    Button* locked = ui.ButtonAt("locked", {540.f, 700.f}, {400.f, 120.f});
    locked->interactable = false;
    play->pressed = true;
    std::vector<UiDrawCommand> list = BuildCanvasDrawList(kScreen);
    ASSERT_EQ(list.size(), 2u);
    // A pressed button is darkened but stays opaque, while a locked one is faded through its
    // alpha. The two states have to remain distinguishable.
    EXPECT_LT(list[0].color.r, 1.f);
    EXPECT_FLOAT_EQ(list[0].color.a, 1.f);
    EXPECT_FLOAT_EQ(list[1].color.a, CanvasLook::kDisabledAlpha);
}

TEST_F(CanvasRenderTest, TextCarriesItsPixelSizeAndCanvasOrderDecidesWhatIsOnTop) {
    auto* label = ui.Element("label", {0.5f, 0.5f}, {}, {400.f, 100.f})->gameObject()->AddComponent<Text>();
    label->text = "Tap and hold";
    label->fontSize = 44;
    label->bold = true;
    auto* overlay = GameObject::Create("overlay");
    overlay->AddComponent<Canvas>()->sortOrder = 5;
    auto* cover = ui.Element("cover", {0.5f, 0.5f}, {}, {10.f, 10.f}, overlay)->gameObject()->AddComponent<Image>();
    cover->color = Color::Hex(0x1E2430);
    // The overlay was created later but has order 5, so the sort order must win over the order of
    // creation and put the label on top.
    ui.canvas->sortOrder = 10;  // the label's canvas now draws last
    std::vector<UiDrawCommand> list = BuildCanvasDrawList(kScreen);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, UiDrawKind::Shape);
    EXPECT_EQ(list[1].kind, UiDrawKind::Text);
    // The font size follows the canvas scale: 44 * 0.5 = 22.
    EXPECT_FLOAT_EQ(list[1].fontPixels, 22.f);
    EXPECT_EQ(list[1].text, "Tap and hold");
    EXPECT_TRUE(list[1].bold);
}

TEST_F(CanvasRenderTest, AScaledPopUpShrinksItsCornersAndTextWithoutANewFontSize) {
    Image* panel = ImageAt("popup", {0.5f, 0.5f}, {}, {800.f, 400.f}, Color::Hex(0xFFFFFF));
    panel->cornerRadius = 24.f;
    auto* title = ui.Element("title", {0.5f, 0.5f}, {}, {800.f, 100.f}, panel->gameObject())->gameObject()->AddComponent<Text>();
    title->text = "Level complete";
    title->fontSize = 64;
    // Scales the panel and, through the hierarchy, the title. Rects and corners take both factors,
    // the screen's and this one: 800 * 0.5 * 0.5 = 200 and 24 * 0.5 * 0.5 = 6.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    std::vector<UiDrawCommand> list = BuildCanvasDrawList(kScreen);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[0].rect.width, 200.f);
    EXPECT_FLOAT_EQ(list[0].cornerRadius, 6.f);
    // The font size takes only the screen's factor, 64 * 0.5 = 32, and the pop-up's scale travels
    // apart in textScale. An animated pop-up thus keeps one font size throughout instead of asking
    // for a new one at each scale.
    EXPECT_FLOAT_EQ(list[1].fontPixels, 32.f);
    EXPECT_FLOAT_EQ(list[1].textScale, 0.5f);
}

TEST_F(CanvasRenderTest, RawImagesShowAPlaceholderForTheirTexture) {
    auto* raw = ui.Element("preview", {0.5f, 0.5f}, {}, {300.f, 300.f})->gameObject()->AddComponent<RawImage>();
    raw->texture = RenderTexture::GetTemporary(256, 256);
    std::vector<UiDrawCommand> list = BuildCanvasDrawList(kScreen);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, UiDrawKind::Picture);
    EXPECT_EQ(list[0].color, Color::Hex(CanvasLook::kPicturePlaceholder));
    // A temporary texture has to be handed back by whoever took it, and only after the last check
    // that uses the list.
    RenderTexture::ReleaseTemporary(raw->texture);
}

// A camera draws into its texture only in frames where a picture shows it:
// a closed preview costs nothing, and a disabled camera never draws.
TEST_F(CanvasRenderTest, OnlyEnabledCamerasWhoseTextureIsShownDrawIntoIt) {
    auto shown = std::make_shared<RenderTexture>(64, 64, 24);
    auto hidden = std::make_shared<RenderTexture>(64, 64, 24);
    // Sets up one camera for each reason to be chosen or passed over: disabled, drawing, a second
    // on a texture already served, a texture that no picture shows, and, made separately below, no
    // texture at all.
    auto camera = [](const char* name, const std::shared_ptr<RenderTexture>& texture, bool enabled) {
        auto* cam = GameObject::Create(name)->AddComponent<Camera>();
        cam->targetTexture = texture;
        cam->SetEnabled(enabled);
        return cam;
    };
    camera("off", shown, false);
    Camera* drawing = camera("on", shown, true);
    camera("second on the same texture", shown, true);
    camera("nobody looks", hidden, true);
    GameObject::Create("screen camera")->AddComponent<Camera>();
    auto* raw = ui.Element("preview", {0.5f, 0.5f}, {}, {300.f, 300.f})->gameObject()->AddComponent<RawImage>();
    raw->texture = shown;
    raw->uvRect = {0.25f, 0.f, 0.5f, 1.f};
    std::vector<UiDrawCommand> list = BuildCanvasDrawList(kScreen);
    ASSERT_EQ(list.size(), 1u);
    // The command holds a plain pointer and doesn't keep the texture alive, so the owner has to
    // outlive the list.
    EXPECT_EQ(list[0].texture, shown.get());
    EXPECT_EQ(list[0].uvRect.x, 0.25f);
    std::vector<Camera*> cameras;
    TextureCameras(list, cameras);
    // Of the two enabled cameras on the shown texture only the first is taken, so the texture is
    // drawn once.
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0], drawing);
    raw->gameObject()->SetActive(false);
    // The vector still holds the camera from the first call. It must come back empty, so
    // TextureCameras has to clear it and not just append.
    TextureCameras(BuildCanvasDrawList(kScreen), cameras);
    EXPECT_TRUE(cameras.empty());
}

// The fraction says how much of the space left over by the text goes before it, from the left for
// x and from the bottom for y. A text 60 wide in a box of 100 leaves 40, so MiddleRight starts it
// at 40 and MiddleCenter at 20.
TEST(CanvasRenderAlignment, FractionsOfTheFreeSpace) {
    struct Case {
        TextAlignment a;
        Vector2 f;
    };
    const Case cases[] = {{TextAlignment::UpperLeft, {0.f, 1.f}},    {TextAlignment::UpperCenter, {0.5f, 1.f}},
                          {TextAlignment::MiddleLeft, {0.f, 0.5f}},  {TextAlignment::MiddleCenter, {0.5f, 0.5f}},
                          {TextAlignment::MiddleRight, {1.f, 0.5f}}, {TextAlignment::LowerRight, {1.f, 0.f}}};
    for (const Case& c : cases) {
        // The values 0, 0.5 and 1 are exact in floating point, so plain equality works. The number
        // of the alignment is printed because the loop alone wouldn't show which case failed.
        EXPECT_EQ(AlignmentFraction(c.a), c.f) << static_cast<int>(c.a);
    }
}

}  // namespace
