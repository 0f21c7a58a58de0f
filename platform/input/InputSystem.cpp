/*
 * Each frame, BeginFrame polls the source and rebuilds the snapshot from two inputs: the state
 * held now and the events since the last poll. Comparing held state with the previous poll gives
 * most edges, and the events supply those that came and went in between. Fingers live in tracked_,
 * which carries their phases from frame to frame, while touches_ is the copy readers get. The two
 * simulations run last because they write over the button and touch data just computed. The
 * getters read the snapshot without changing it.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// A null end means the finger vanished from the held state with no event to explain it; that
// counts as Ended.
TouchPhase EndPhase(const RawEvent* end) {
    return end && end->type == RawEventType::TouchCancel ? TouchPhase::Canceled : TouchPhase::Ended;
}

bool ValidButton(int button) {
    if (button >= 0 && button < InputLimits::kMouseButtonCount) return true;
    Log::Error("Input: no mouse button " + std::to_string(button));
    return false;
}

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }
// Rejects None, Count and anything beyond, so the index always fits the key bitsets. A negative
// code becomes a huge size_t and fails too.
bool ValidKey(KeyCode key) { return key != KeyCode::None && KeyIndex(key) < kKeyCodeCount; }

const RawTouch* FindRaw(const RawInput& raw, int fingerId) {
    for (const RawTouch& t : raw.touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

}  // namespace

InputSystem::InputSystem(InputSource& source) : source_(source) { Input::SetSystem(this); }

InputSystem::~InputSystem() {
    // A system made later replaces this one in Input, and destroying the older one must not
    // unregister it.
    if (Input::system() == this) Input::SetSystem(nullptr);
}

void InputSystem::BeginFrame() {
    // The events go but the rest of raw_ stays, since Poll is promised the last report with its
    // events cleared.
    raw_.events.clear();
    source_.Poll(raw_);
    UpdateButtons();
    UpdateKeys();
    UpdateTouches();
    if (simulateMouseWithTouches) UpdatePrimaryFromTouches();
    if (simulateTouchesWithMouse) AddMouseTouch();
}

// Finger 0 from the mouse, only while no real finger is down (a real touch
// already drives the mouse; both ways at once would feed back).
void InputSystem::AddMouseTouch() {
    // tracked_ still holds a finger in the frame it ends, so the mouse cannot become finger 0 in
    // that same frame.
    if (!tracked_.empty()) {
        mouseTouch_ = mouseTouchEndPending_ = false;
        return;
    }
    const ButtonState& b = buttons_[0];
    Touch t;
    t.fingerId = 0;
    t.position = mousePosition_;
    if (mouseTouchEndPending_) {
        t.phase = TouchPhase::Ended;
        // Starting needs the down edge, not just a held button: a mouse button still held when the
        // last real finger leaves starts no touch until it is pressed again.
        mouseTouch_ = mouseTouchEndPending_ = false;
    } else if (!mouseTouch_ && b.down) {
        t.phase = TouchPhase::Began;
        mouseTouch_ = true;
        mouseTouchEndPending_ = !b.held;  // a click inside one poll ends next frame
    } else if (mouseTouch_ && b.held) {
        t.deltaPosition = mousePosition_ - mouseTouchLast_;
        t.phase = t.deltaPosition == Vector2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
    } else if (mouseTouch_) {
        t.deltaPosition = mousePosition_ - mouseTouchLast_;
        t.phase = TouchPhase::Ended;
        mouseTouch_ = false;
    } else {
        return;
    }
    // Kept for the next frame's delta: a pointer at x 100 now and 130 next frame gives 30.
    mouseTouchLast_ = mousePosition_;
    touches_.push_back(t);
}

// Edges come from the events (a click inside one poll) and from the held
// state (a source that reports no events).
void InputSystem::UpdateButtons() {
    for (int b = 0; b < InputLimits::kMouseButtonCount; ++b) {
        ButtonState& s = buttons_[b];
        s.held = raw_.buttons[b];
        s.down = s.held && !lastButtons_[b];
        s.up = !s.held && lastButtons_[b];
        lastButtons_[b] = s.held;
    }
    // Events only add edges. A click inside one poll leaves held false before and after, yet sets
    // both down and up; a release and new press inside one poll does the same with held true
    // throughout.
    for (const RawEvent& e : raw_.events) {
        if (e.button < 0 || e.button >= InputLimits::kMouseButtonCount) continue;
        if (e.type == RawEventType::ButtonDown) buttons_[e.button].down = true;
        if (e.type == RawEventType::ButtonUp) buttons_[e.button].up = true;
    }
    mousePosition_ = raw_.pointerPosition;
}

void InputSystem::UpdateKeys() {
    keysHeld_ = raw_.keys;
    // Clearing the None bit keeps a source that sets it from making anyKey or anyKeyDown true.
    keysHeld_.reset(KeyIndex(KeyCode::None));
    keysDown_ = keysHeld_ & ~lastKeys_;
    keysUp_ = ~keysHeld_ & lastKeys_;
    for (const RawEvent& e : raw_.events) {
        if (!ValidKey(e.key)) continue;
        if (e.type == RawEventType::KeyDown) keysDown_.set(KeyIndex(e.key));
        if (e.type == RawEventType::KeyUp) keysUp_.set(KeyIndex(e.key));
    }
    lastKeys_ = keysHeld_;
}

void InputSystem::UpdateTouches() {
    // An ended touch is dropped one update later, so readers see its last phase for exactly one
    // frame. This comes first so that a finger id used again can be added as a new touch below.
    std::erase_if(tracked_, [](const TrackedTouch& t) { return IsEnd(t.touch.phase); });
    AdvanceTrackedTouches();
    AddNewTouches();
    AddShortTouches();
    touches_.clear();
    for (const TrackedTouch& t : tracked_) touches_.push_back(t.touch);
}

void InputSystem::AdvanceTrackedTouches() {
    for (TrackedTouch& t : tracked_) {
        Touch& touch = t.touch;
        // Checked before the held state: if the same finger is already down again, this touch
        // still ends now, and AddNewTouches begins the new one next frame, once this entry is
        // gone.
        if (t.endPending) {
            // It began and ended within one poll: began last frame, ends now.
            touch.phase = t.pendingPhase;
            touch.deltaPosition = Vector2(0.f);
            t.endPending = false;
            continue;
        }
        Vector2 before = touch.position;
        if (const RawTouch* raw = FindRaw(raw_, touch.fingerId)) {
            touch.position = raw->position;
            touch.deltaPosition = touch.position - before;
            touch.phase = touch.deltaPosition == Vector2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
            continue;
        }
        // The finger is no longer held. Its end event gives the final position, so the last
        // stretch of movement still shows in the delta; without an event it ends where it was last
        // seen.
        const RawEvent* end = LastEndEvent(touch.fingerId);
        touch.phase = EndPhase(end);
        if (end) touch.position = end->position;
        touch.deltaPosition = touch.position - before;
    }
}

void InputSystem::AddNewTouches() {
    for (const RawTouch& raw : raw_.touches) {
        if (Tracked(raw.fingerId)) continue;
        TrackedTouch t;
        t.touch = Touch{raw.fingerId, raw.position, Vector2(0.f), TouchPhase::Began};
        tracked_.push_back(t);
    }
}

// A finger that went down and up between two polls: it begins in this frame
// and ends in the next, so a reader sees both phases.
void InputSystem::AddShortTouches() {
    // Runs after AddNewTouches, so fingers still down are already tracked. The Tracked test also
    // keeps a second tap by the same finger in one poll from adding a second entry.
    for (const RawEvent& e : raw_.events) {
        if (e.type != RawEventType::TouchDown) continue;
        if (FindRaw(raw_, e.fingerId) || Tracked(e.fingerId)) continue;
        TrackedTouch t;
        t.touch = Touch{e.fingerId, e.position, Vector2(0.f), TouchPhase::Began};
        t.endPending = true;
        t.pendingPhase = EndPhase(LastEndEvent(e.fingerId));
        tracked_.push_back(t);
    }
}

// The first finger down is the primary pointer until it lifts.
void InputSystem::UpdatePrimaryFromTouches() {
    // Covers a finger that left while simulateMouseWithTouches was switched off, when this method
    // did not run to see it end.
    if (primaryFinger_ && !Tracked(*primaryFinger_)) primaryFinger_.reset();
    ButtonState& primary = buttons_[0];
    if (!primaryFinger_) {
        for (const TrackedTouch& t : tracked_) {
            // Only a finger that began this frame can take over. If finger 0 lifts while finger 1
            // stays down, finger 1 does not become primary; the next finger to go down does.
            if (t.touch.phase != TouchPhase::Began) continue;
            primaryFinger_ = t.touch.fingerId;
            primary.down = true;
            break;
        }
    }
    if (!primaryFinger_) return;
    const Touch& touch = Tracked(*primaryFinger_)->touch;
    mousePosition_ = touch.position;
    if (IsEnd(touch.phase)) {
        primary.up = true;
        primaryFinger_.reset();
    } else {
        // Set again each frame because UpdateButtons has just overwritten held from the real
        // mouse. lastButtons_ is left alone, so the simulated hold makes no false edges in the
        // next comparison.
        primary.held = true;
    }
}

const RawEvent* InputSystem::LastEndEvent(int fingerId) const {
    const RawEvent* found = nullptr;
    // Scans to the end without stopping, so with several taps in one poll the latest end decides
    // the phase and position.
    for (const RawEvent& e : raw_.events) {
        bool end = e.type == RawEventType::TouchUp || e.type == RawEventType::TouchCancel;
        if (end && e.fingerId == fingerId) found = &e;
    }
    return found;
}

// The pointer goes into tracked_, so it is good only until the next push_back or erase.
InputSystem::TrackedTouch* InputSystem::Tracked(int fingerId) {
    for (TrackedTouch& t : tracked_) {
        if (t.touch.fingerId == fingerId) return &t;
    }
    return nullptr;
}

bool InputSystem::GetMouseButton(int button) const { return ValidButton(button) && buttons_[button].held; }
bool InputSystem::GetMouseButtonDown(int button) const { return ValidButton(button) && buttons_[button].down; }
bool InputSystem::GetMouseButtonUp(int button) const { return ValidButton(button) && buttons_[button].up; }

Touch InputSystem::GetTouch(int index) const {
    if (index >= 0 && index < touchCount()) return touches_[index];
    Log::Error("Input: no touch " + std::to_string(index) + " (touchCount " + std::to_string(touchCount()) + ")");
    return Touch{};
}

bool InputSystem::GetKey(KeyCode key) const { return ValidKey(key) && keysHeld_.test(KeyIndex(key)); }
bool InputSystem::GetKeyDown(KeyCode key) const { return ValidKey(key) && keysDown_.test(KeyIndex(key)); }
bool InputSystem::GetKeyUp(KeyCode key) const { return ValidKey(key) && keysUp_.test(KeyIndex(key)); }
// Mouse buttons count as keys here, including button 0 when a finger drives it.
bool InputSystem::anyKey() const { return keysHeld_.any() || std::any_of(buttons_.begin(), buttons_.end(), [](const ButtonState& s) { return s.held; }); }
bool InputSystem::anyKeyDown() const { return keysDown_.any() || std::any_of(buttons_.begin(), buttons_.end(), [](const ButtonState& s) { return s.down; }); }

}  // namespace platform
