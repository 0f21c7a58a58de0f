#pragma once
// Turns what an input source reports into the snapshot of one frame: went
// down this frame, went up this frame, held, touch phases and deltas. The
// snapshot is taken at the start of each frame and stays put until the next.
//
// platform::ServiceStack makes it over the finger it is given and adds it to
// the engine; the source must outlive the stack.
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"
#include "platform/input/RawInput.h"
#include "platform/input/Touch.h"

namespace platform {

class InputSystem : public EngineSystem {
public:
    explicit InputSystem(InputSource& source);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // A touch also drives mouse button 0 and the pointer position (the first
    // finger down is the primary pointer). On by default; a backend whose
    // platform already turns touches into mouse events may switch it off.
    bool simulateMouseWithTouches = true;
    // The mouse's main button acts as finger 0 while no finger is down, so
    // drag-based play works with a mouse. Off by default; the window turns it on.
    bool simulateTouchesWithMouse = false;

    // Polls the source and computes this frame's snapshot.
    void BeginFrame() override;

    bool GetMouseButton(int button) const;
    // The primary pointer (mouse button 0 or the first finger) is down now.
    bool PointerHeld() const { return buttons_[0].held; }
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Out-of-range indices log an error and give a canceled touch.
    Touch GetTouch(int index) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;

    InputSource& source() const { return source_; }

private:
    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    struct TrackedTouch {
        Touch touch;
        bool endPending = false;              // began and ended within one poll
        TouchPhase pendingPhase = TouchPhase::Ended;
    };

    void UpdateButtons();
    void UpdateKeys();
    void UpdateTouches();
    void AdvanceTrackedTouches();
    void AddNewTouches();
    void AddShortTouches();
    void UpdatePrimaryFromTouches();
    void AddMouseTouch();
    const RawEvent* LastEndEvent(int fingerId) const;  // the last TouchUp or TouchCancel
    TrackedTouch* Tracked(int fingerId);

    InputSource& source_;
    RawInput raw_;
    std::array<bool, InputLimits::kMouseButtonCount> lastButtons_{};
    std::array<ButtonState, InputLimits::kMouseButtonCount> buttons_{};
    std::bitset<kKeyCodeCount> lastKeys_, keysHeld_, keysDown_, keysUp_;
    Vector2 mousePosition_{0.f};
    std::vector<TrackedTouch> tracked_;  // in the order the fingers went down
    std::vector<Touch> touches_;         // this frame's snapshot
    std::optional<int> primaryFinger_;
    bool mouseTouch_ = false;         // the mouse stands in for finger 0
    bool mouseTouchEndPending_ = false;
    Vector2 mouseTouchLast_{0.f};
};

}  // namespace platform
