/*
 * Turns SDL events into held input state plus a list of events, and hands both to the caller of
 * Poll. Each SDL event goes through Translate, which drops what has no use here, and then through
 * Apply, which changes state_ through small handlers. Those handlers skip a change that is already
 * in effect, so presses and releases of one button or key alternate. fingers_ ties SDL's finger
 * ids to the small ids in state_.touches, and the two lists must gain and lose entries together.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/core/Time.h"
#include "platform/render/SdlWindow.h"

namespace platform {
namespace {

using Kind = WindowInputEvent::Kind;

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }

// Needs the letters, digits and F keys to stay contiguous and in order in KeyCode: SDLK_c is 2
// past SDLK_a and so gives the code 2 past KeyCode::A.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

KeyCode FromSdlKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Offset(KeyCode::A, k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return Offset(KeyCode::Alpha0, k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return Offset(KeyCode::F1, k - SDLK_F1);
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// SDL counts left, middle and right as 1, 2, 3, so the order changes here: right becomes 1 and
// middle 2. Other buttons give -1, which Translate drops.
int FromSdlButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

WindowInputEvent Mouse(Kind kind, int button, int x, int y) {
    WindowInputEvent e;
    e.kind = kind;
    e.button = button;
    e.position = {static_cast<float>(x), static_cast<float>(y)};
    return e;
}

WindowInputEvent Finger(Kind kind, const SDL_TouchFingerEvent& f) {
    WindowInputEvent e;
    e.kind = kind;
    e.finger = static_cast<int64_t>(f.fingerId);
    e.position = {f.x, f.y};
    return e;
}

std::optional<WindowInputEvent> Translate(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_QUIT: return WindowInputEvent{Kind::Quit};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = FromSdlButton(ev.button.button);
            // The same touch also arrives as a finger event, so taking SDL's mouse copy too would
            // count it twice.
            if (ev.button.which == SDL_TOUCH_MOUSEID || button < 0) return std::nullopt;
            const Kind kind = ev.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
            return Mouse(kind, button, ev.button.x, ev.button.y);
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Mouse(Kind::MouseMove, 0, ev.motion.x, ev.motion.y);
        case SDL_FINGERDOWN: return Finger(Kind::FingerDown, ev.tfinger);
        case SDL_FINGERMOTION: return Finger(Kind::FingerMove, ev.tfinger);
        case SDL_FINGERUP: return Finger(Kind::FingerUp, ev.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats key downs while a key is held; only the first one is a press.
            if (ev.key.repeat) return std::nullopt;
            WindowInputEvent e;
            e.kind = ev.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            e.key = FromSdlKey(ev.key.keysym.sym);
            if (e.key == KeyCode::None) return std::nullopt;
            return e;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowInputEvent{Kind::FocusLost};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

SdlInputSource::SdlInputSource(const SdlWindow* window) : window_(window) {
    if (window_) SetSizes(window_->windowSize(), window_->drawableSize());
}

void SdlInputSource::SetSizes(const Vector2& windowSize, const Vector2& pixelSize) {
    // A size with a zero side keeps the last good one. MouseToPixels divides by windowSize_, which
    // starts at 1 and so stays above zero.
    if (windowSize.x > 0.f && windowSize.y > 0.f) windowSize_ = windowSize;
    if (pixelSize.x > 0.f && pixelSize.y > 0.f) pixelSize_ = pixelSize;
}

void SdlInputSource::Poll(RawInput& out) {
    if (window_) {
        // Sizes are refreshed before the events, since positions are converted with them as each
        // event is applied.
        SetSizes(window_->windowSize(), window_->drawableSize());
        PumpSdl();
    }
    out.buttons = state_.buttons;
    out.pointerPosition = state_.pointerPosition;
    out.touches = state_.touches;
    out.keys = state_.keys;
    // Events are appended while the rest is overwritten. A click that starts and ends between two
    // polls leaves buttons unchanged and shows only in the events.
    out.events.insert(out.events.end(), state_.events.begin(), state_.events.end());
    state_.events.clear();
}

void SdlInputSource::PumpSdl() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (auto e = Translate(ev)) Apply(*e);
    }
}

// With a window of 800 by 600 and 1600 by 1200 pixels the scale is 2: window row 0 gives y 1198
// and row 599 gives 0.
Vector2 SdlInputSource::MouseToPixels(const Vector2& p) const {
    const Vector2 scale = pixelSize_ / windowSize_;
    // Rows count up from the bottom: the top row of the window is the last one.
    return {p.x * scale.x, (windowSize_.y - 1.f - p.y) * scale.y};
}

Vector2 SdlInputSource::FingerToPixels(const Vector2& p) const {
    const Vector2 at(p.x * pixelSize_.x, (1.f - p.y) * pixelSize_.y);
    // The far edges would fall one past the last pixel. At 1600 by 1200 the finger position (0,
    // 0), top left, computes to (0, 1200) and is clamped to (0, 1199).
    return glm::clamp(at, Vector2(0.f), pixelSize_ - Vector2(1.f));
}

void SdlInputSource::Apply(const WindowInputEvent& e) {
    switch (e.kind) {
        case Kind::MouseDown:
            // The position is set first because Press stores state_.pointerPosition in its event.
            state_.pointerPosition = MouseToPixels(e.position);
            Press(e.button);
            break;
        case Kind::MouseUp:
            state_.pointerPosition = MouseToPixels(e.position);
            Release(e.button);
            break;
        case Kind::MouseMove: state_.pointerPosition = MouseToPixels(e.position); break;
        case Kind::FingerDown: FingerDown(e.finger, FingerToPixels(e.position)); break;
        case Kind::FingerMove: FingerMove(e.finger, FingerToPixels(e.position)); break;
        case Kind::FingerUp: FingerUp(e.finger, false); break;
        case Kind::KeyDown: Key(e.key, true); break;
        case Kind::KeyUp: Key(e.key, false); break;
        case Kind::FocusLost: LetGoOfEverything(); break;
        case Kind::Quit: Application::Quit(); break;
    }
}

void SdlInputSource::Press(int button) {
    if (button < 0 || button >= InputLimits::kMouseButtonCount || state_.buttons[button]) return;
    state_.buttons[button] = true;
    state_.events.push_back({RawEventType::ButtonDown, button, KeyCode::None, 0, state_.pointerPosition});
}

void SdlInputSource::Release(int button) {
    if (button < 0 || button >= InputLimits::kMouseButtonCount || !state_.buttons[button]) return;
    state_.buttons[button] = false;
    state_.events.push_back({RawEventType::ButtonUp, button, KeyCode::None, 0, state_.pointerPosition});
}

// With ids 0 and 2 in use this gives 1. The loop ends because no more ids can be taken than there
// are fingers.
int SdlInputSource::FreeFingerId() const {
    // The lowest id not in use, as phones number their fingers.
    for (int id = 0;; ++id) {
        auto used = [id](const Finger& f) { return f.fingerId == id; };
        if (std::none_of(fingers_.begin(), fingers_.end(), used)) return id;
    }
}

void SdlInputSource::FingerDown(int64_t finger, const Vector2& at) {
    auto same = [finger](const Finger& f) { return f.sdlId == finger; };
    if (std::any_of(fingers_.begin(), fingers_.end(), same)) return;
    const int id = FreeFingerId();
    fingers_.push_back({finger, id});
    state_.touches.push_back({id, at});
    state_.events.push_back({RawEventType::TouchDown, 0, KeyCode::None, id, at});
}

void SdlInputSource::FingerMove(int64_t finger, const Vector2& at) {
    auto same = [finger](const Finger& f) { return f.sdlId == finger; };
    auto it = std::find_if(fingers_.begin(), fingers_.end(), same);
    if (it == fingers_.end()) return;
    for (RawTouch& t : state_.touches) {
        if (t.fingerId == it->fingerId) t.position = at;
    }
}

void SdlInputSource::FingerUp(int64_t finger, bool canceled) {
    auto same = [finger](const Finger& f) { return f.sdlId == finger; };
    auto it = std::find_if(fingers_.begin(), fingers_.end(), same);
    if (it == fingers_.end()) return;
    // The id is copied out first, since erase invalidates the iterator.
    const int id = it->fingerId;
    fingers_.erase(it);
    // The event carries the last position stored for the touch, so it has to be read before the
    // touch is removed below.
    Vector2 at = state_.pointerPosition;
    for (const RawTouch& t : state_.touches) {
        if (t.fingerId == id) at = t.position;
    }
    std::erase_if(state_.touches, [id](const RawTouch& t) { return t.fingerId == id; });
    state_.events.push_back({canceled ? RawEventType::TouchCancel : RawEventType::TouchUp, 0, KeyCode::None, id, at});
}

void SdlInputSource::Key(KeyCode key, bool down) {
    // None and codes beyond the bit set are turned away before the bit is tested, and a key
    // already in the wanted state adds no event.
    if (key == KeyCode::None || KeyIndex(key) >= kKeyCodeCount || state_.keys.test(KeyIndex(key)) == down) return;
    state_.keys.set(KeyIndex(key), down);
    state_.events.push_back({down ? RawEventType::KeyDown : RawEventType::KeyUp, 0, key, 0, state_.pointerPosition});
}

void SdlInputSource::LetGoOfEverything() {
    // Everything goes through the usual handlers, so readers get an event for each thing let go.
    // Fingers end as canceled, not as lifted, so a tap is not mistaken for finished. Each FingerUp
    // removes the front entry, which ends that loop.
    for (int b = 0; b < InputLimits::kMouseButtonCount; ++b) Release(b);
    while (!fingers_.empty()) FingerUp(fingers_.front().sdlId, true);
    for (size_t k = 0; k < kKeyCodeCount; ++k) {
        if (state_.keys.test(k)) Key(static_cast<KeyCode>(k), false);
    }
}

}  // namespace platform
