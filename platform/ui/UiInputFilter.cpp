/*
 * Poll reads the inner source into raw_, copies the held state to the caller and passes on the
 * events that Take does not claim. A press on a button adds an entry to captures_, which ties that
 * pointer to the button across polls until Lift removes it. While the entry exists, the pointer is
 * also hidden from the copied state.
 */
#include "platform/ui/UiInputFilter.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvents.h"

namespace platform {
namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool IsPrimaryButton(const RawEvent& e) { return e.button == 0; }

}  // namespace

void UiInputFilter::Poll(RawInput& out) {
    raw_.events.clear();
    inner_.Poll(raw_);
    out.buttons = raw_.buttons;
    out.pointerPosition = raw_.pointerPosition;
    out.touches = raw_.touches;
    out.keys = raw_.keys;
    for (const RawEvent& e : raw_.events) {
        if (!Take(e)) out.events.push_back(e);
    }
    // Must follow the events: on a release the state already shows the pointer up, and checking it
    // first would drop the capture before Lift could click.
    DropLostCaptures(raw_);
    HideCaptured(out);
}

bool UiInputFilter::Take(const RawEvent& e) {
    switch (e.type) {
        case RawEventType::ButtonDown: return IsPrimaryButton(e) && Press(kMouse, e.position);
        // A release whose press was not captured finds no entry and goes to the game, which saw
        // the press.
        case RawEventType::ButtonUp: return IsPrimaryButton(e) && Lift(kMouse, e.position, true);
        case RawEventType::TouchDown: return Press(e.fingerId, e.position);
        case RawEventType::TouchUp: return Lift(e.fingerId, e.position, true);
        case RawEventType::TouchCancel: return Lift(e.fingerId, e.position, false);
        default: return false;
    }
}

bool UiInputFilter::Press(int pointer, const Vector2& at) {
    if (Find(pointer)) return true;  // a second press of a held pointer stays with its button
    Button* button = UiEvents::HitTest(at, ScreenSize());
    if (!button) return false;
    button->pressed = true;
    captures_.push_back({pointer, button});
    return true;
}

bool UiInputFilter::Lift(int pointer, const Vector2& at, bool click) {
    Capture* c = Find(pointer);
    if (!c) return false;
    Button* button = c->button.get();
    // The button is read out first, because erasing leaves c dangling.
    std::erase_if(captures_, [pointer](const Capture& k) { return k.pointer == pointer; });
    // The button was destroyed while held; the release is still swallowed, as the game never got
    // the press.
    if (!button) return true;
    // Another pointer may still hold the same button down.
    auto holds = [button](const Capture& k) { return k.button.get() == button; };
    // With fingers 0 and 1 on one button, lifting 0 leaves it pressed until 1 lifts as well.
    button->pressed = std::any_of(captures_.begin(), captures_.end(), holds);
    // Tested again at the release point, so sliding off cancels the click. The click comes last
    // because a listener may destroy the button.
    if (click && UiEvents::HitTest(at, ScreenSize()) == button) UiEvents::Click(button);
    return true;
}

// A pointer that is no longer held without a release event (a source that
// only reports state) lets go of its button without a click.
void UiInputFilter::DropLostCaptures(const RawInput& raw) {
    // Collected first, since Lift erases from captures_ and would break a loop over it.
    std::vector<int> lost;
    for (const Capture& c : captures_) {
        const bool held = c.pointer == kMouse
                              ? raw.buttons[0]
                              : std::any_of(raw.touches.begin(), raw.touches.end(),
                                            [&](const RawTouch& t) { return t.fingerId == c.pointer; });
        if (!held) lost.push_back(c.pointer);
    }
    for (int pointer : lost) Lift(pointer, {}, false);
}

void UiInputFilter::HideCaptured(RawInput& out) const {
    for (const Capture& c : captures_) {
        if (c.pointer == kMouse) {
            out.buttons[0] = false;
        } else {
            std::erase_if(out.touches, [&](const RawTouch& t) { return t.fingerId == c.pointer; });
        }
    }
}

// The result points into captures_ and holds only until that list changes.
UiInputFilter::Capture* UiInputFilter::Find(int pointer) {
    auto it = std::find_if(captures_.begin(), captures_.end(), [pointer](const Capture& c) { return c.pointer == pointer; });
    return it == captures_.end() ? nullptr : &*it;
}

}  // namespace platform
