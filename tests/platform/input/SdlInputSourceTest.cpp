// How window events become the game's pointer, touches and keys, fed as
// WindowInputEvents so no window is needed.
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputSource.h"

using namespace platform;

namespace {

using Kind = WindowInputEvent::Kind;

// Positions are in window units with y counted down from the top. Button 0, the default, is the
// left one.
WindowInputEvent Mouse(Kind kind, float x, float y, int button = 0) {
    WindowInputEvent e;
    e.kind = kind;
    e.button = button;
    e.position = {x, y};
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not window units, with y also counted
// down from the top.
WindowInputEvent Finger(Kind kind, int64_t finger, float x, float y) {
    WindowInputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = {x, y};
    return e;
}

WindowInputEvent Key(Kind kind, KeyCode key) {
    WindowInputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

struct WindowInputTest : ::testing::Test {
    SdlInputSource source;
    InputSystem system{source};

    // Window and pixels are the same size here, so positions are not scaled unless a test sets
    // other sizes.
    WindowInputTest() { source.SetSizes({540.f, 960.f}, {540.f, 960.f}); }
    void Frame() { system.BeginFrame(); }
};

TEST_F(WindowInputTest, MouseRowsCountFromTheBottomAndScaleToPixels) {
    struct Case {
        Vector2 window, pixels, mouse, expected;
    };
    // The row is flipped in window units and then scaled. In the high-DPI case x is 270 * 2 = 540
    // and y is (960 - 1 - 479) * 2 = 960; scaling first and flipping against 1919 would give 961.
    const Case cases[] = {
        {{540.f, 960.f}, {540.f, 960.f}, {0.f, 0.f}, {0.f, 959.f}},
        {{540.f, 960.f}, {540.f, 960.f}, {539.f, 959.f}, {539.f, 0.f}},
        {{540.f, 960.f}, {1080.f, 1920.f}, {270.f, 479.f}, {540.f, 960.f}},  // a high-DPI screen
    };
    for (const Case& c : cases) {
        source.SetSizes(c.window, c.pixels);
        source.Apply(Mouse(Kind::MouseMove, c.mouse.x, c.mouse.y));
        Frame();
        EXPECT_EQ(system.mousePosition(), c.expected) << c.mouse.x << "," << c.mouse.y;
    }
}

TEST_F(WindowInputTest, TheLeftButtonIsTheFingerAndAClickInsideOneFrameStillCounts) {
    source.Apply(Mouse(Kind::MouseDown, 100.f, 860.f));
    Frame();
    EXPECT_TRUE(system.GetMouseButtonDown(0));
    EXPECT_TRUE(system.GetMouseButton(0));
    // 960 - 1 - 860 = 99.
    EXPECT_EQ(system.mousePosition(), Vector2(100.f, 99.f));
    source.Apply(Mouse(Kind::MouseUp, 100.f, 860.f));
    // Button 1 goes down and up between two polls, in the same frame that releases button 0. Both
    // of its flags must show, and each button keeps its own state.
    source.Apply(Mouse(Kind::MouseDown, 120.f, 860.f, 1));
    source.Apply(Mouse(Kind::MouseUp, 120.f, 860.f, 1));
    Frame();
    EXPECT_TRUE(system.GetMouseButtonUp(0));
    EXPECT_FALSE(system.GetMouseButton(0));
    EXPECT_TRUE(system.GetMouseButtonDown(1));
    EXPECT_TRUE(system.GetMouseButtonUp(1));
}

TEST_F(WindowInputTest, FingersGetTheLowestFreeIdAndDriveThePrimaryPointer) {
    source.Apply(Finger(Kind::FingerDown, 9001, 0.5f, 0.25f));
    source.Apply(Finger(Kind::FingerDown, 9002, 0.1f, 0.9f));
    Frame();
    ASSERT_EQ(system.touchCount(), 2);
    EXPECT_EQ(system.GetTouch(0).fingerId, 0);
    // 0.5 * 540 = 270 across, and 960 - 0.25 * 960 = 720 up from the bottom.
    EXPECT_EQ(system.GetTouch(0).position, Vector2(270.f, 720.f));
    EXPECT_EQ(system.GetTouch(1).fingerId, 1);
    EXPECT_TRUE(system.GetMouseButton(0));
    EXPECT_EQ(system.mousePosition(), Vector2(270.f, 720.f));

    source.Apply(Finger(Kind::FingerUp, 9001, 0.5f, 0.25f));
    // Two frames pass before the next finger: one to report the lifted touch, one for it to leave
    // the list. After that id 0 is free again.
    Frame();
    Frame();
    source.Apply(Finger(Kind::FingerDown, 9003, 1.f, 0.f));  // edges stay on the screen
    Frame();
    ASSERT_EQ(system.touchCount(), 2);
    // The new finger takes id 0 but stands second in the list, behind finger 1, so the index of a
    // touch is not its id.
    EXPECT_EQ(system.GetTouch(1).fingerId, 0);
    // The fractions 1 and 0 would give 540 and 960, one past the last pixel, so they are held to
    // 539 and 959.
    EXPECT_EQ(system.GetTouch(1).position, Vector2(539.f, 959.f));
}

TEST_F(WindowInputTest, KeysPressOnceAndFocusLossLetsGoOfEverything) {
    source.Apply(Key(Kind::KeyDown, KeyCode::P));
    source.Apply(Key(Kind::KeyDown, KeyCode::P));  // a held key reports no second press
    source.Apply(Mouse(Kind::MouseDown, 10.f, 10.f));
    source.Apply(Finger(Kind::FingerDown, 1, 0.5f, 0.5f));
    Frame();
    EXPECT_TRUE(system.GetKeyDown(KeyCode::P));
    // Losing focus ends everything without any up event. The key and the button report a normal
    // release, while the touch reports Canceled for one frame and is gone in the next.
    source.Apply(WindowInputEvent{Kind::FocusLost});
    Frame();
    EXPECT_TRUE(system.GetKeyUp(KeyCode::P));
    EXPECT_FALSE(system.GetKey(KeyCode::P));
    EXPECT_TRUE(system.GetMouseButtonUp(0));
    ASSERT_EQ(system.touchCount(), 1);
    EXPECT_EQ(system.GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(system.touchCount(), 0);
    EXPECT_FALSE(system.GetMouseButton(0));
}

}  // namespace
