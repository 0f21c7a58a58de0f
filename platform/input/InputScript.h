#pragma once
// The text form of scripted input, one action a line, times in seconds of
// the run (the unscaled clock), pixels with the origin bottom left:
//
//   hold 1.0 3.5                 primary pointer held from 1.0 s to 3.5 s
//   hold 5 8 at 270 480          ... at a screen position
//   hold 5 8 at 270 480 to 400 480   ... moving there while held
//   tap 4.0 [at X Y]             press and release within one frame
//   key 9.0 P                    key pressed and released at 9.0 s
//   key 9.0 9.5 Space            key held from 9.0 s to 9.5 s
//   touch 2 3 at 100 100 [to 100 300] [finger 1]   a finger down, dragged
//   move 6.0 300 500             pointer moves there (no press)
//   # a comment; blank lines are skipped
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

namespace platform {

enum class ScriptActionType { Hold, Tap, Key, Touch, Move };

struct ScriptAction {
    ScriptActionType type = ScriptActionType::Tap;
    double start = 0;  // seconds
    double end = 0;    // equals start for taps, key taps and moves
    std::optional<Vector2> from;  // none: wherever the pointer stands
    std::optional<Vector2> to;    // moving while held, or the target of a move
    KeyCode key = KeyCode::None;
    int fingerId = 0;
    int line = 0;  // 1-based line of the script; 0 when added from code
};

struct InputScriptParse {
    std::vector<ScriptAction> actions;
    std::vector<std::string> errors;  // "line 3: ..."; bad lines are left out
    bool ok() const { return errors.empty(); }
};

InputScriptParse ParseInputScript(std::string_view text);

}  // namespace platform
