/*
 * Tests InputSystem with ManualInput, a scripted source, in place of real devices. Presses, keys
 * and touches given to the source stay unseen until a frame begins; then the system takes a
 * snapshot that answers queries until the next one. The static Input functions forward to the
 * current system, so tests ask either of them. Most tests use the ManualInputScene fixture and its
 * Frame(), while the last one lets the engine's own loop take the snapshot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/storage/LogCapture.h"
#include "platform/input/InputTestScene.h"

namespace platform::input_test {
namespace {

using storage_test::LogCapture;

TEST(InputWithoutSystem, NothingIsPressed) {
    // The current system is a global, so it is remembered here and restored at the end.
    InputSystem* before = Input::system();
    Input::SetSystem(nullptr);
    LogCapture log;
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(0.f));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The six queries above produce one error between them; asking for buttons or a position
    // without a system is not an error each time.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_FALSE(Input::anyKey());
    Input::SetSystem(before);
}

TEST(InputSystemLifetime, SystemIsCurrentWhileItLives) {
    ManualInput hand;
    {
        // Constructing a system makes it the current one and its destructor clears that again, so
        // the inner scope decides how long queries can reach it.
        InputSystem system(hand);
        EXPECT_EQ(Input::system(), &system);
        hand.PressButton(0);
        // The press reaches the queries only through this call, which takes the snapshot.
        system.BeginFrame();
        EXPECT_TRUE(Input::GetMouseButton(0));
    }
    EXPECT_EQ(Input::system(), nullptr);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// One case of button input and the three answers expected in the following frame. The flags are
// independent: a click within one frame is down and up but not held, and a release followed by a
// press sets all three.
struct ButtonCase {
    const char* name;
    std::function<void(ManualInput&)> before;  // between the held frame and the checked one
    bool down, held, up;
};

// Each case starts from a frame where the button is held (or not, see below).
TEST_F(ManualInputScene, ButtonEdgesPerFrame) {
    const std::vector<ButtonCase> fromReleased = {
        {"press", [](ManualInput& h) { h.PressButton(0); }, true, true, false},
        {"click within one frame", [](ManualInput& h) { h.Tap(0); }, true, false, true},
        {"nothing", [](ManualInput&) {}, false, false, false},
    };
    const std::vector<ButtonCase> fromHeld = {
        {"still held", [](ManualInput&) {}, false, true, false},
        {"release", [](ManualInput& h) { h.ReleaseButton(0); }, false, false, true},
        {"release and press again", [](ManualInput& h) { h.ReleaseButton(0); h.PressButton(0); }, true, true, true},
    };
    // Applies the case's input, advances exactly one frame and compares. The caller must already
    // have used up older edges, or they would be mixed with the new ones.
    auto check = [&](const ButtonCase& c) {
        c.before(hand);
        Frame();
        EXPECT_EQ(system.GetMouseButtonDown(0), c.down) << c.name;
        EXPECT_EQ(system.GetMouseButton(0), c.held) << c.name;
        EXPECT_EQ(system.GetMouseButtonUp(0), c.up) << c.name;
    };
    for (const ButtonCase& c : fromReleased) {
        // The source keeps its state from case to case, so the button is brought back to released
        // first. ReleaseButton is called only when the button is held, and the Frame after it
        // consumes the release edge.
        if (hand.buttonHeld(0)) hand.ReleaseButton(0);
        Frame();
        check(c);
    }
    for (const ButtonCase& c : fromHeld) {
        if (!hand.buttonHeld(0)) hand.PressButton(0);
        // The first frame shows the press edge, the second has the button held with no edge; check
        // then runs its own frame from that state.
        Frame();
        Frame();
        check(c);
    }
    // A click shows for one frame only.
    hand.ReleaseButton(0);
    Frame();
    hand.Tap(0);
    Frame();
    // The frame before this one showed both edges of the tap; this one must drop them although no
    // new input arrived.
    Frame();
    EXPECT_FALSE(system.GetMouseButtonDown(0));
    EXPECT_FALSE(system.GetMouseButtonUp(0));
}

TEST_F(ManualInputScene, ButtonsAreSeparateAndBadButtonsAreRefused) {
    hand.PressButton(1);
    Frame();
    EXPECT_TRUE(system.GetMouseButtonDown(1));
    EXPECT_FALSE(system.GetMouseButton(0));
    LogCapture log;
    // An invalid button number, too high or negative, answers false and logs one error per call.
    EXPECT_FALSE(system.GetMouseButton(7));
    EXPECT_FALSE(system.GetMouseButtonDown(-1));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(ManualInputScene, PointerPositionComesFromTheSource) {
    hand.MovePointer({120.f, 40.f});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(120.f, 40.f));
}

TEST_F(ManualInputScene, KeysHaveEdgesLikeButtons) {
    hand.TapKey(KeyCode::P);
    hand.PressKey(KeyCode::Escape);
    Frame();
    // P went down and up inside one frame, so both edges show while GetKey is already false.
    // Escape stays pressed, so only its down edge fades in the next frame.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    hand.ReleaseKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // In the frame of the release, Escape reports its up edge but no longer counts as held.
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(ManualInputScene, TouchGoesThroughItsPhasesWithPerFrameDeltas) {
    hand.TouchDown(3, {10.f, 10.f});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.deltaPosition, Vector2(0.f));

    // The delta is measured from the position in the previous frame: from (10, 10) to (10, 25)
    // gives (0, 15).
    hand.TouchMove(3, {10.f, 25.f});
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, Vector2(0.f, 15.f));

    // No new input: the touch stays in the list as Stationary, and its delta goes back to zero
    // instead of repeating the last move.
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2(0.f));

    // Move and lift fall in the same frame. The phase is Ended, yet the final position and its
    // delta of (2, 0) are not lost.
    hand.TouchMove(3, {12.f, 25.f});
    hand.TouchUp(3);
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, Vector2(12.f, 25.f));
    EXPECT_EQ(t.deltaPosition, Vector2(2.f, 0.f));

    // An ended touch is listed for one frame and then removed.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A touch has a single phase per frame, so unlike a button click it cannot show its beginning and
// end together. The end is held back by one frame, for a lift as well as for a cancel.
TEST_F(ManualInputScene, ShortTouchBeginsInOneFrameAndEndsInTheNext) {
    struct Case {
        const char* name;
        bool cancel;
        TouchPhase end;
    };
    for (const Case& c : {Case{"lifted", false, TouchPhase::Ended}, Case{"canceled", true, TouchPhase::Canceled}}) {
        hand.TouchDown(0, {5.f, 5.f});
        if (c.cancel) hand.TouchCancel(0);
        else hand.TouchUp(0);
        Frame();
        ASSERT_EQ(system.touchCount(), 1) << c.name;
        EXPECT_EQ(system.GetTouch(0).phase, TouchPhase::Began) << c.name;
        Frame();
        ASSERT_EQ(system.touchCount(), 1) << c.name;
        EXPECT_EQ(system.GetTouch(0).phase, c.end) << c.name;
        // Empties the list, so the next case can use finger 0 again.
        Frame();
        EXPECT_EQ(system.touchCount(), 0) << c.name;
    }
}

TEST_F(ManualInputScene, TouchesKeepTheOrderTheyWentDownIn) {
    hand.TouchDown(7, {1.f, 1.f});
    Frame();
    hand.TouchDown(2, {2.f, 2.f});
    Frame();
    hand.TouchUp(7);
    Frame();
    ASSERT_EQ(system.touchCount(), 2);
    // The index follows the order of pressing, not the finger id: 7 went down before 2. Once 7 is
    // gone, finger 2 moves from index 1 to 0, so code that follows a finger over several frames
    // must compare fingerId.
    EXPECT_EQ(system.GetTouch(0).fingerId, 7);
    EXPECT_EQ(system.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(system.GetTouch(1).fingerId, 2);
    EXPECT_EQ(system.GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    ASSERT_EQ(system.touchCount(), 1);
    EXPECT_EQ(system.GetTouch(0).fingerId, 2);

    LogCapture log;
    // An index past the end gives a Canceled touch and an error in the log.
    EXPECT_EQ(system.GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ManualInputScene, FirstFingerIsThePrimaryPointer) {
    hand.MovePointer({1.f, 1.f});
    hand.TouchDown(4, {200.f, 300.f});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The touch position wins over the pointer at (1, 1) while touches simulate the mouse.
    EXPECT_EQ(Input::mousePosition(), Vector2(200.f, 300.f));

    hand.TouchDown(5, {50.f, 50.f});  // a second finger does not take over
    hand.TouchMove(4, {210.f, 300.f});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(210.f, 300.f));

    hand.TouchUp(4);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // In the release frame the position stays where finger 4 was lifted and does not jump to
    // finger 5, which is still down.
    EXPECT_EQ(Input::mousePosition(), Vector2(210.f, 300.f));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));  // finger 5 is no primary until a new press
}

TEST_F(ManualInputScene, TouchLeavesTheMouseAloneWhenNotSimulated) {
    // With the simulation off, button and position come from the pointer alone, while the touch
    // list still fills.
    system.simulateMouseWithTouches = false;
    hand.MovePointer({1.f, 1.f});
    hand.TouchDown(0, {200.f, 300.f});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(1.f, 1.f));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST(InputInTheFrameLoop, SnapshotIsTakenAtTheStartOfTheFrameAndHolds) {
    ManualInput hand;
    InputSystem system(hand);
    Engine engine;
    // From here the engine drives the system, so the test makes no BeginFrame call of its own.
    engine.AddSystem(&system);
    auto* probe = GameObject::Create("probe")->AddComponent<PointerProbe>();

    // Pressed between frames: the next frame sees it from its start; a press
    // during a frame waits for the next one.
    hand.PressButton(0);
    engine.Frame(0.1f);
    hand.ReleaseButton(0);
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    // The probe adds one entry per frame: the press in the first, the release in the second, and
    // nothing in the third because edges last one frame.
    ASSERT_EQ(probe->frames.size(), 3u);
    EXPECT_TRUE(probe->frames[0].down);
    EXPECT_TRUE(probe->frames[1].up);
    EXPECT_FALSE(probe->frames[2].held || probe->frames[2].down || probe->frames[2].up);
    // The probe raises this flag if the answers differ within a single frame.
    EXPECT_FALSE(probe->snapshotChangedInFrame);
    engine.RemoveSystem(&system);
}

}  // namespace
}  // namespace platform::input_test
