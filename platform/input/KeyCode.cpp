/*
 * Converts between key codes and their names through one table, where a name's position is the
 * numeric value of its code. Both directions share it, so a real key's name always reads back as
 * the same key.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

// Indexed by KeyCode; keep in the enum's order.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None", "Escape", "Space", "Return", "Backspace", "Tab",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // text, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (SameIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    // Count equals the table size, so it takes the fallback.
    return i < kNames.size() ? kNames[i] : kNames[0];
}

}  // namespace platform
