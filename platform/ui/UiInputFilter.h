#pragma once
// Sits between an input source and the InputSystem and gives the canvas
// first say over the pointer: a press (mouse button 0 or a finger) that lands
// on an interactable button belongs to that button and never reaches the
// game; releasing it over the same button clicks it. Everything else passes
// through untouched.
//
//   platform::SdlInputSource window(&sdlWindow);   // or a ScriptedInput
//   platform::UiInputFilter ui(window);
//   platform::InputSystem input(ui);
//
// Clicks run inside Poll, that is during the frame's input snapshot.
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/InputSource.h"

namespace platform {

class Button;

class UiInputFilter : public InputSource {
public:
    explicit UiInputFilter(InputSource& inner) : inner_(inner) {}

    void Poll(RawInput& out) override;
    // Pointers held on buttons right now.
    int captureCount() const { return static_cast<int>(captures_.size()); }

private:
    static constexpr int kMouse = -1;  // pointer id of the mouse; fingers use their ids
    struct Capture {
        int pointer;
        Handle<Button> button;
    };

    // False when the event goes on to the game.
    bool Take(const RawEvent& e);
    bool Press(int pointer, const Vector2& at);
    bool Lift(int pointer, const Vector2& at, bool click);
    void DropLostCaptures(const RawInput& raw);
    void HideCaptured(RawInput& out) const;
    Capture* Find(int pointer);

    InputSource& inner_;
    RawInput raw_;
    std::vector<Capture> captures_;
};

}  // namespace platform
