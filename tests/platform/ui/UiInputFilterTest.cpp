// The canvas takes the presses that land on its buttons before the game
// sees them as the finger.
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ManualInput.h"
#include "platform/ui/UiInputFilter.h"
#include "platform/ui/UiScene.h"

using namespace platform;

namespace {

// Input flows from the hand through the filter to the input system, and each is built on the one
// before, so the members must keep this order. The tests drive the hand, run a frame, and compare
// what the game sees in the system with what the button received.
struct UiInputFilterTest : ::testing::Test {
    ui_test::UiScene ui;
    ManualInput hand;
    UiInputFilter filter{hand};
    InputSystem system{filter};
    Button* button = nullptr;
    int clicks = 0;

    // A 400 x 200 reference button centred at (540, 400): screen pixels 170..370 x 150..250.
    UiInputFilterTest() {
        Screen::SetSize(540, 960);
        button = ui.ButtonAt("button", {540.f, 400.f}, {400.f, 200.f});
        button->onClick.AddListener([this] { ++clicks; });
    }
    // One call is one input frame, so everything done to the hand since the last call arrives
    // together. The engine itself does not advance.
    void Frame() { system.BeginFrame(); }
};

// At half scale this is the button's centre, (540, 400) in reference pixels; the other point lies
// well above the button.
const Vector2 kOnButton{270.f, 200.f};
const Vector2 kOffButton{270.f, 700.f};

TEST_F(UiInputFilterTest, APressOnAButtonClicksOnReleaseAndNeverReachesTheGame) {
    hand.MovePointer(kOnButton);
    hand.PressButton();
    Frame();
    EXPECT_FALSE(system.GetMouseButtonDown(0));
    EXPECT_FALSE(system.GetMouseButton(0));
    EXPECT_TRUE(button->pressed);
    // The press only marks the button as held; the click waits for the release.
    EXPECT_EQ(clicks, 0);
    hand.ReleaseButton();
    Frame();
    // The game never saw the press, so it must not see a release without one.
    EXPECT_FALSE(system.GetMouseButtonUp(0));
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputFilterTest, ReleasingAwayFromTheButtonCancelsTheClick) {
    hand.MovePointer(kOnButton);
    hand.PressButton();
    Frame();
    // The move and the release arrive in the same frame, so the release counts at the new
    // position. It stays hidden from the game and still ends the capture.
    hand.MovePointer(kOffButton);
    hand.ReleaseButton();
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(system.GetMouseButtonUp(0));
    EXPECT_EQ(filter.captureCount(), 0);
}

TEST_F(UiInputFilterTest, ATapWithinOneFrameClicksOnce) {
    hand.MovePointer(kOnButton);
    // Press and release fall in the same frame, so the filter must capture, click and let go
    // within one update.
    hand.Tap();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(system.GetMouseButtonDown(0));
    EXPECT_FALSE(system.GetMouseButtonUp(0));
}

TEST_F(UiInputFilterTest, PressesBesideButtonsOrOnLockedOnesGoToTheGame) {
    struct Case {
        Vector2 at;
        bool interactable;
    };
    // A locked button does not capture a press, so the game receives it just like one on empty
    // canvas.
    const Case cases[] = {{kOffButton, true}, {kOnButton, false}};
    for (const Case& c : cases) {
        button->interactable = c.interactable;
        hand.MovePointer(c.at);
        hand.PressButton();
        Frame();
        EXPECT_TRUE(system.GetMouseButtonDown(0));
        EXPECT_TRUE(system.GetMouseButton(0));
        hand.ReleaseButton();
        Frame();
        EXPECT_TRUE(system.GetMouseButtonUp(0));
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputFilterTest, AFingerOnAButtonIsHiddenWhileAnotherFingerDrives) {
    hand.TouchDown(0, kOffButton);
    hand.TouchDown(1, kOnButton);
    Frame();
    // Only the finger beside the button is left, and it alone drives the emulated mouse.
    ASSERT_EQ(system.touchCount(), 1);
    EXPECT_EQ(system.GetTouch(0).fingerId, 0);
    EXPECT_TRUE(system.GetMouseButton(0));
    // Lifting the hidden finger clicks the button without disturbing the finger the game is
    // following.
    hand.TouchUp(1);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(system.touchCount(), 1);
    EXPECT_TRUE(system.GetMouseButton(0));
}

TEST_F(UiInputFilterTest, AButtonDestroyedWhileHeldLetsGoQuietly) {
    hand.MovePointer(kOnButton);
    hand.PressButton();
    Frame();
    // The object goes at once, while the filter still holds a capture for its button. The release
    // must then drop the capture without a click and remain hidden from the game.
    DestroyImmediate(button->gameObject());
    hand.ReleaseButton();
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(filter.captureCount(), 0);
    EXPECT_FALSE(system.GetMouseButtonUp(0));
}

}  // namespace
