#pragma once
// Keys the game and its tools read. Digits are Alpha0..Alpha9 so that a key's
// name is never a number (input scripts mix times and key names).
#include <cstddef>
#include <string_view>

namespace platform {

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the number of codes
};

inline constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::Count);

// "P", "Escape", "Alpha1", "F5"; case-insensitive. None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
// The name KeyCodeFromName reads back; "None" for None and Count.
std::string_view KeyCodeName(KeyCode key);

}  // namespace platform
