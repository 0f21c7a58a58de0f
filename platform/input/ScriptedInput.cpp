/*
 * Plays a timeline of actions through the calls of ManualInput. Adding an action checks it, stores
 * it in actions_ and puts a start step, and an end step if it lasts, on a heap ordered by time.
 * Poll runs the steps that are due, moves whatever is being dragged, and then lets
 * ManualInput::Poll report the result. Steps and moving_ refer to actions by index, so actions_
 * must only grow and never be reordered.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Decides both whether AddSteps makes an end step and whether RunStart presses a key or taps it;
// the two must agree, or a pressed key would never be released. Holds and touches have an end step
// even at zero length.
bool HasSpan(const ScriptAction& a) {
    return a.type == ScriptActionType::Hold || a.type == ScriptActionType::Touch ||
           (a.type == ScriptActionType::Key && a.end > a.start);
}

const char* ActionName(ScriptActionType type) {
    switch (type) {
        case ScriptActionType::Hold: return "hold";
        case ScriptActionType::Tap: return "tap";
        case ScriptActionType::Key: return "key";
        case ScriptActionType::Touch: return "touch";
        case ScriptActionType::Move: return "move";
    }
    return "?";
}

std::string Where(const ScriptAction& a) {
    return a.line > 0 ? "input script line " + std::to_string(a.line) : "scripted input";
}

}  // namespace

ScriptedInput::ScriptedInput() : clock_([] { return Time::unscaledTimeAsDouble(); }) {}

void ScriptedInput::AddHold(double start, double end, std::optional<Vector2> at, std::optional<Vector2> to) {
    ScriptAction a;
    a.type = ScriptActionType::Hold;
    a.start = start;
    a.end = end;
    a.from = at;
    a.to = to;
    AddAction(a);
}

void ScriptedInput::AddTap(double time, std::optional<Vector2> at) {
    ScriptAction a;
    a.type = ScriptActionType::Tap;
    a.start = a.end = time;
    a.from = at;
    AddAction(a);
}

void ScriptedInput::AddKey(double time, KeyCode key, double release) {
    ScriptAction a;
    a.type = ScriptActionType::Key;
    a.start = time;
    // With time 9, a release of 9.5 holds the key for half a second, while the default -1 gives an
    // end of 9 and so a tap.
    a.end = release < time ? time : release;
    a.key = key;
    AddAction(a);
}

void ScriptedInput::AddTouch(double start, double end, Vector2 from, std::optional<Vector2> to, int fingerId) {
    ScriptAction a;
    a.type = ScriptActionType::Touch;
    a.start = start;
    a.end = end;
    a.from = from;
    a.to = to;
    a.fingerId = fingerId;
    AddAction(a);
}

void ScriptedInput::AddMove(double time, Vector2 to) {
    ScriptAction a;
    a.type = ScriptActionType::Move;
    a.start = a.end = time;
    a.to = to;
    AddAction(a);
}

bool ScriptedInput::Check(const ScriptAction& a) const {
    const char* problem = nullptr;
    // Finiteness is tested first because comparisons with NaN are false, so NaN would slip past
    // the tests on order.
    if (!std::isfinite(a.start) || !std::isfinite(a.end) || a.start < 0) problem = "times must be seconds from 0 on";
    else if (a.end < a.start) problem = "it ends before it starts";
    else if (a.type == ScriptActionType::Key && a.key == KeyCode::None) problem = "no key";
    else if (a.type == ScriptActionType::Touch && (!a.from || a.fingerId < 0)) problem = "a touch needs a position and a finger id from 0";
    else if (a.type == ScriptActionType::Move && !a.to) problem = "a move needs a position";
    if (!problem) return true;
    Log::Error(Where(a) + ": " + problem);
    return false;
}

bool ScriptedInput::AddAction(const ScriptAction& action) {
    if (!Check(action)) return false;
    actions_.push_back(action);
    AddSteps(actions_.size() - 1);
    return true;
}

void ScriptedInput::AddSteps(size_t action) {
    // This reference stays valid because push changes steps_ alone, not actions_.
    const ScriptAction& a = actions_[action];
    auto push = [&](double time, bool isEnd) {
        steps_.push_back(Step{time, nextOrder_++, action, isEnd});
        std::push_heap(steps_.begin(), steps_.end(), RunsLater{});
    };
    // The start is pushed first and gets the lower order, so an action with equal start and end
    // still starts before it ends.
    push(a.start, false);
    if (HasSpan(a)) push(a.end, true);
}

bool ScriptedInput::LoadScript(std::string_view text) {
    InputScriptParse parse = ParseInputScript(text);
    for (const std::string& e : parse.errors) {
        Log::Error("input script " + e);
        errors_.push_back(e);
    }
    actions_.reserve(actions_.size() + parse.actions.size());
    // Two per action is the upper limit: one start and at most one end.
    steps_.reserve(steps_.size() + 2 * parse.actions.size());
    for (const ScriptAction& a : parse.actions) AddAction(a);
    return parse.ok();
}

bool ScriptedInput::LoadScriptFile(const std::string& path) {
    // A folder opens as a stream on Linux and reads as empty: refuse it by name.
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    std::ifstream in;
    if (regular) in.open(path, std::ios::binary);
    if (!regular || !in) {
        std::string e = "cannot read the input script '" + path + "'" +
                        (std::filesystem::is_directory(path, ec) ? ": it is a folder" : "");
        Log::Error(e);
        errors_.push_back(e);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadScript(text.str());
}

void ScriptedInput::Poll(RawInput& out) {
    // An empty clock reads as time 0, so only steps at the very start of the script come due.
    double now = clock_ ? clock_() : 0.0;
    // Done at the first poll, when the screen size is read, and before any step, so that a
    // scripted position replaces the centre.
    if (!pointerPlaced_) {
        MovePointer(Centre());
        pointerPlaced_ = true;
    }
    // A step at 1.0 runs when the clock reads 0.99995, since adding the slack gives 1.00005. After
    // a long frame, several steps run in this one poll, in time order.
    while (!steps_.empty() && steps_.front().time <= now + ScriptedInputTuning::kDueSlack) {
        std::pop_heap(steps_.begin(), steps_.end(), RunsLater{});
        const Step step = steps_.back();
        steps_.pop_back();
        RunStep(step);
    }
    // Comes after the steps, so a drag that has just ended is already out of moving_ and keeps its
    // exact end position.
    FollowMovingActions(now);
    ManualInput::Poll(out);
}

bool ScriptedInput::finished() const { return steps_.empty(); }

void ScriptedInput::RunStep(const Step& step) {
    const ScriptAction& a = actions_[step.action];
    if (logSteps_) LogStep(a, step.isEnd);
    // A drag needs both ends of the line and a length above zero, because FollowMovingActions
    // divides by that length.
    const bool moves = a.from && a.to && a.end > a.start;
    if (step.isEnd) {
        if (moves) moving_.erase(step.action);
        RunEnd(a);
    } else {
        if (moves && HasSpan(a)) moving_.insert(step.action);
        RunStart(a);
    }
}

void ScriptedInput::RunStart(const ScriptAction& a) {
    switch (a.type) {
        case ScriptActionType::Hold:
            if (a.from) MovePointer(*a.from);
            // Counts overlapping holds. For 1 to 3 and 2 to 5, the count goes 1, 2, 1, 0: the
            // button is pressed at 1 and released at 5.
            if (holdsRunning_++ == 0) PressButton(0);
            break;
        case ScriptActionType::Tap:
            if (a.from) MovePointer(*a.from);
            Tap(0);
            break;
        case ScriptActionType::Key:
            if (HasSpan(a)) PressKey(a.key);
            else TapKey(a.key);
            break;
        case ScriptActionType::Touch:
            // Check has refused touches without a position, so from can be read directly; the same
            // goes for the target of a move below.
            TouchDown(a.fingerId, *a.from);
            break;
        case ScriptActionType::Move:
            MovePointer(*a.to);
            break;
    }
}

void ScriptedInput::RunEnd(const ScriptAction& a) {
    switch (a.type) {
        case ScriptActionType::Hold:
            // Moves to the exact target before the release, since the last poll may have fallen
            // short of it and the ButtonUp event records the pointer's position.
            if (a.to) MovePointer(*a.to);
            if (--holdsRunning_ == 0) ReleaseButton(0);
            break;
        case ScriptActionType::Key:
            ReleaseKey(a.key);
            break;
        case ScriptActionType::Touch:
            // TouchUp takes its event position from the held finger, so the final move must come
            // first.
            if (a.to) TouchMove(a.fingerId, *a.to);
            TouchUp(a.fingerId);
            break;
        case ScriptActionType::Tap:
        case ScriptActionType::Move:
            break;
    }
}

// A held pointer or finger with a target follows the straight line to it.
void ScriptedInput::FollowMovingActions(double now) {
    for (const size_t i : moving_) {
        const ScriptAction& a = actions_[i];
        // For a drag from x 270 to 400 between 5 and 8 seconds, a clock of 6.5 gives t 0.5 and x
        // 335. The clamp matters at the start, where the slack can run a step slightly early and
        // make t negative.
        float t = static_cast<float>(std::clamp((now - a.start) / (a.end - a.start), 0.0, 1.0));
        Vector2 p = *a.from + (*a.to - *a.from) * t;
        // With two moving holds at once, the one added later sets the pointer last and wins.
        if (a.type == ScriptActionType::Hold) MovePointer(p);
        else if (a.type == ScriptActionType::Touch && IsTouching(a.fingerId)) TouchMove(a.fingerId, p);
    }
}

void ScriptedInput::LogStep(const ScriptAction& a, bool isEnd) const {
    std::string text = std::string("input: ") + ActionName(a.type) + (HasSpan(a) ? (isEnd ? " ends" : " starts") : "");
    if (a.type == ScriptActionType::Key) text += " " + std::string(KeyCodeName(a.key));
    if (a.type == ScriptActionType::Touch) text += " finger " + std::to_string(a.fingerId);
    Log::Info(text);
}

Vector2 ScriptedInput::Centre() const {
    return Vector2(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f);
}

}  // namespace platform
