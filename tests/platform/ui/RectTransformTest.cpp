/*
 * Checks how rect elements become rectangles in the canvas's reference pixels, and how the canvas
 * maps those to window pixels. ScreenRect() works from an element's anchors, pivot, position and
 * size inside its parent's rect, then applies the scale of its ancestors. The canvas supplies the
 * outermost rect, 1080 x 1920 or larger along one axis, depending on the window shape. Expected
 * values are worked out by hand with the origin at the bottom left.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/ui/UiScene.h"

namespace platform::ui_test {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// Size is the anchor span times the parent size plus sizeDelta; the pivot point sits at the
// matching place between the anchors, moved by the position. For the top strip the width is 1080 -
// 80 = 1000, the pivot is at x = 540, and the left edge is 540 - 500 = 40. Its top is 40 below
// 1920, so y = 1920 - 40 - 150 = 1730.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

// Directly under the 1080 x 1920 canvas, origin bottom left.
const AnchorCase kAnchorCases[] = {
    {"centred point", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
    {"top left inside margins", {0, 1}, {0, 1}, {0, 1}, {40, -40}, {300, 100}, {40, 1780, 300, 100}},
    {"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {-40, 170}, {100, 100}, {940, 170, 100, 100}},
    {"pivot differs from anchor", {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 20}, {100, 50}, {550, 980, 100, 50}},
    {"top strip across", {0, 1}, {1, 1}, {.5f, 1}, {0, -40}, {-80, 150}, {40, 1730, 1000, 150}},
    {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
};

TEST(UiRectTransform, AnchorsPivotAndSizeUnderTheCanvas) {
    UiScene scene;
    for (const auto& c : kAnchorCases) {
        // Element() anchors at a single point, so the fields are overwritten afterwards to give
        // the two anchors and the pivot separate values.
        RectTransform* rt = scene.Element(c.what, {}, {}, {});
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        ExpectRect(rt->ScreenRect(), c.expected, c.what);
    }
}

TEST(UiRectTransform, StretchInsetsEachEdge) {
    UiScene scene;
    RectTransform* rt = scene.Element("panel", {}, {}, {});
    // The first pair insets left and bottom, the second right and top: 1080 - 10 - 30 = 1040 wide
    // and 1920 - 20 - 40 = 1860 high.
    rt->Stretch({10, 20}, {30, 40});
    ExpectRect(rt->ScreenRect(), {10, 20, 1040, 1860}, "stretch");
}

TEST(UiRectTransform, ChildrenLayOutInsideTheirParent) {
    UiScene scene;
    RectTransform* panel = scene.Element("panel", {.5f, .5f}, {0, 0}, {900, 600});
    // Close button at the panel's top right, 20 px in.
    RectTransform* close = scene.Element("close", {1, 1}, {-20, -20}, {100, 100}, panel->gameObject());
    ExpectRect(panel->ScreenRect(), {90, 660, 900, 600}, "panel");
    // The panel's top right is (990, 1260). Going 20 in and then back by the button's own 100
    // gives (870, 1140), so the pivot is at the top right like the anchor.
    ExpectRect(close->ScreenRect(), {870, 1140, 100, 100}, "close");

    // Plain objects in between do not change the layout.
    GameObject* group = GameObject::Create("group");
    group->transform().SetParent(&panel->gameObject()->transform(), false);
    // The group has no RectTransform, so the button must find the panel as its layout parent
    // further up.
    close->gameObject()->transform().SetParent(&group->transform(), false);
    ExpectRect(close->ScreenRect(), {870, 1140, 100, 100}, "close through a plain object");
}

TEST(UiRectTransform, ScaleShrinksAboutThePivotAndCarriesToChildren) {
    UiScene scene;
    RectTransform* panel = scene.Element("panel", {.5f, .5f}, {0, 0}, {900, 600});
    RectTransform* close = scene.Element("close", {1, 1}, {-20, -20}, {100, 100}, panel->gameObject());
    // The panel shrinks about its centre (540, 960) to 450 x 300. The button's margin and size
    // halve with it: from the right edge at 765, 10 in and 50 back gives x = 705.
    panel->gameObject()->transform().SetLocalScale({.5f, .5f, 1.f});
    ExpectRect(panel->ScreenRect(), {315, 810, 450, 300}, "panel");
    ExpectRect(close->ScreenRect(), {705, 1050, 50, 50}, "close");
    // RectSize() is the layout size before scaling, so it keeps 100 x 100 while the screen rect is
    // 50 x 50.
    EXPECT_EQ(close->RectSize(), Vector2(100, 100));

    // A pop-up at scale 0 covers nothing yet.
    panel->gameObject()->transform().SetLocalScale({0.f, 0.f, 1.f});
    EXPECT_FLOAT_EQ(close->ScreenRect().width, 0.f);
}

TEST(UiRectTransform, CanvasCoversItsReferenceArea) {
    UiScene scene;
    // A RectTransform on the canvas object itself has no parent to be laid out in; it must report
    // the whole reference area, and children must not shift because of it.
    auto* rt = scene.canvasObject->AddComponent<RectTransform>();
    ExpectRect(rt->ScreenRect(), {0, 0, 1080, 1920}, "canvas");
    RectTransform* child = scene.Element("child", {0, 0}, {0, 0}, {10, 10});
    ExpectRect(child->ScreenRect(), {0, 0, 10, 10}, "child of a canvas with a rect");
}

TEST(UiCanvas, MapsScreenPixelsToReferencePixels) {
    UiScene scene;
    const Vector2 window{540, 960};
    // The window is half the reference size, so (270, 480) doubles to (540, 960).
    EXPECT_EQ(scene.canvas->ScreenToReference({270, 480}, window), Vector2(540, 960));
    EXPECT_EQ(scene.canvas->ReferenceToScreen({1080, 1920}, window), window);
    // A zero-sized screen is not divided by.
    EXPECT_EQ(scene.canvas->ScreenToReference({5, 5}, {0, 0}), Vector2(5, 5));
}

// The reference 1080 x 1920 fits inside any window; the canvas grows along the
// other axis, and a square stays square on screen.
TEST(UiCanvas, ScalesUniformlyToAnyWindowShape) {
    struct Case {
        const char* what;
        Vector2 screen;
        float scale;
        Vector2 area;  // the canvas's layout area in reference pixels
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the area is the window
    // divided by it. For 1920 x 1080 that is min(1.778, 0.5625) = 0.5625, which makes the area
    // 1920 / 0.5625 = 3413.33 wide and 1920 high.
    const Case cases[] = {
        {"phone shape", {540, 960}, 0.5f, {1080, 1920}},
        {"square window: match height", {1080, 1080}, 0.5625f, {1920, 1920}},
        {"tall window: match width", {540, 1200}, 0.5f, {1080, 2400}},
        {"landscape", {1920, 1080}, 0.5625f, {3413.3333f, 1920}},
    };
    UiScene scene;
    RectTransform* corner = scene.Element("top right square", {1, 1}, {-40, -40}, {100, 100});
    corner->pivot = {1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ReferenceRect() and ScreenRect() take no window size, so the global screen size has to
        // match the one passed to the other calls.
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(c.screen), c.scale);
        ExpectRect(scene.canvas->ReferenceRect(), {0, 0, c.area.x, c.area.y}, c.what);
        const Rect r = corner->ScreenRect();
        // Both corners are mapped to window pixels, because a square in reference pixels would
        // look square even if the two axes were scaled differently.
        const Vector2 lo = scene.canvas->ReferenceToScreen(r.min(), c.screen);
        const Vector2 hi = scene.canvas->ReferenceToScreen(r.max(), c.screen);
        EXPECT_NEAR(hi.x - lo.x, hi.y - lo.y, 1e-3f) << "the square became a bar";
        // Anchored to the screen's corner, 40 reference pixels in.
        EXPECT_NEAR(hi.x, c.screen.x - 40.f * c.scale, 1e-2f);
        EXPECT_NEAR(hi.y, c.screen.y - 40.f * c.scale, 1e-2f);
        EXPECT_NEAR(scene.canvas->ScreenToReference(hi, c.screen).x, r.max().x, 1e-2f);
    }
    // The screen size is static and outlasts this test, so it is put back to the half-scale
    // portrait size.
    Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace platform::ui_test
