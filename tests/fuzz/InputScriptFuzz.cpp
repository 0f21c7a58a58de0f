// Any script text: the parser never crashes, and every action it accepts is
// one the scripted input can run (times from 0 on, in order, the parts its
// kind needs).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/input/InputScript.h"

namespace {

bool Runnable(const platform::ScriptAction& a) {
    using Type = platform::ScriptActionType;
    if (!std::isfinite(a.start) || !std::isfinite(a.end) || a.start < 0 || a.end < a.start || a.line < 1) return false;
    if (a.fingerId < 0) return false;
    switch (a.type) {
        case Type::Key: return a.key != platform::KeyCode::None;
        case Type::Touch: return a.from.has_value();
        case Type::Move: return a.to.has_value();
        case Type::Tap: return a.end == a.start;
        case Type::Hold: return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::InputScriptParse parse = platform::ParseInputScript(text);
    int previousLine = 0;
    for (const platform::ScriptAction& a : parse.actions) {
        if (!Runnable(a) || a.line <= previousLine) std::abort();
        previousLine = a.line;
    }
    return 0;
}
