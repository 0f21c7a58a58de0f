#pragma once
// Input fixtures: a hand-driven source behind a system, polled one frame at a
// time without an engine, and a probe component that records what game code
// would read each frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ManualInput.h"

namespace platform::input_test {

struct ManualInputScene : ::testing::Test {
    ManualInput hand;
    InputSystem system{hand};

    void Frame() { system.BeginFrame(); }
};

struct PointerFrame {
    double time;
    bool down, held, up;
    Vector2 position;
};

// Records the primary pointer in every frame, and whether the snapshot read
// late in the frame still matches the one read in the frame callback.
class PointerProbe : public Component {
public:
    std::vector<PointerFrame> frames;
    bool snapshotChangedInFrame = false;

    void OnFrame() override {
        frames.push_back(PointerFrame{Time::unscaledTimeAsDouble(), Input::GetMouseButtonDown(0),
                                      Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::mousePosition()});
    }
    void OnLateFrame() override {
        const PointerFrame& f = frames.back();
        if (f.down != Input::GetMouseButtonDown(0) || f.held != Input::GetMouseButton(0) ||
            f.up != Input::GetMouseButtonUp(0))
            snapshotChangedInFrame = true;
    }

    int CountDown() const { return Count(&PointerFrame::down); }
    int CountUp() const { return Count(&PointerFrame::up); }
    // Time of the first frame with the flag, or -1.
    double FirstTime(bool PointerFrame::*flag) const {
        for (const PointerFrame& f : frames) {
            if (f.*flag) return f.time;
        }
        return -1;
    }

private:
    int Count(bool PointerFrame::*flag) const {
        int n = 0;
        for (const PointerFrame& f : frames) n += f.*flag ? 1 : 0;
        return n;
    }
};

}  // namespace platform::input_test
