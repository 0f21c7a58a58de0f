// The mouse standing in for finger 0, and the held pointer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ManualInput.h"

namespace platform {
namespace {

// One row is one polled frame: what the hand does before the poll, then what must be read after
// it. phase and delta are compared only when touches is not 0, so the values in the rows with no
// touch are fillers.
struct Frame {
    enum Act { None, Press, Move, Release, Click } act;
    Vector2 to;
    int touches;
    TouchPhase phase;
    Vector2 delta;
    bool held;
};

TEST(MouseAsTouch, APressDragAndReleaseIsFingerZeroWithPhasesAndDeltas) {
    struct Case {
        const char* label;
        std::vector<Frame> frames;
    } cases[] = {
        {"press, drag, hold, release",
         {{Frame::Press, {10.f, 10.f}, 1, TouchPhase::Began, {0.f, 0.f}, true},
          {Frame::Move, {14.f, 13.f}, 1, TouchPhase::Moved, {4.f, 3.f}, true},
          {Frame::None, {}, 1, TouchPhase::Stationary, {0.f, 0.f}, true},
          {Frame::Release, {}, 1, TouchPhase::Ended, {0.f, 0.f}, false},
          {Frame::None, {}, 0, TouchPhase::Canceled, {0.f, 0.f}, false}}},
        {"a click inside one frame begins, then ends",
         {{Frame::Click, {5.f, 5.f}, 1, TouchPhase::Began, {0.f, 0.f}, false},
          {Frame::None, {}, 1, TouchPhase::Ended, {0.f, 0.f}, false},
          {Frame::None, {}, 0, TouchPhase::Canceled, {0.f, 0.f}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ManualInput mouse;
        InputSystem system(mouse);
        system.simulateTouchesWithMouse = true;
        for (const Frame& f : c.frames) {
            // The pointer moves before the button goes down, so a press starts at its own position
            // with a delta of 0. The drag from {10, 10} to {14, 13} then gives {4, 3}.
            if (f.act == Frame::Press || f.act == Frame::Move || f.act == Frame::Click) mouse.MovePointer(f.to);
            if (f.act == Frame::Press) mouse.PressButton();
            if (f.act == Frame::Release) mouse.ReleaseButton();
            // Press and release both fall between two polls. PointerHeld is already false after
            // the first one, yet the touch lasts two frames, Began and then Ended, so code that
            // waits for either phase sees it.
            if (f.act == Frame::Click) mouse.Tap();
            system.BeginFrame();
            EXPECT_EQ(Input::PointerHeld(), f.held);
            ASSERT_EQ(system.touchCount(), f.touches);
            // Without a touch there is nothing at index 0 to read.
            if (f.touches == 0) continue;
            Touch t = system.GetTouch(0);
            EXPECT_EQ(t.fingerId, 0);
            EXPECT_EQ(t.phase, f.phase);
            EXPECT_EQ(t.deltaPosition, f.delta);
        }
    }
}

TEST(MouseAsTouch, ARealFingerWinsAndTheSwitchIsOffByDefault) {
    ManualInput source;
    InputSystem system(source);
    source.PressButton();
    system.BeginFrame();
    EXPECT_EQ(system.touchCount(), 0);  // off unless asked for

    system.simulateTouchesWithMouse = true;
    // The button pressed above is let go and polled in a frame of its own, so only the finger is
    // down when the count is taken. The id 3 then shows which of the two the touch came from,
    // since the mouse would report 0.
    source.ReleaseButton();
    system.BeginFrame();
    source.TouchDown(3, {1.f, 1.f});
    system.BeginFrame();
    ASSERT_EQ(system.touchCount(), 1);  // the finger, not a second one from the mouse it drives
    EXPECT_EQ(system.GetTouch(0).fingerId, 3);
}

}  // namespace
}  // namespace platform
