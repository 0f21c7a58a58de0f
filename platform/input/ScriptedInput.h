#pragma once
// A timeline of input actions for tests and headless runs. At each poll the
// actions due by the clock (the engine's unscaled time unless set) are
// applied in time order; a pointer moving while held follows a straight line.
#include <cstdint>
#include <functional>
#include <set>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/input/ManualInput.h"

namespace platform {

struct ScriptedInputTuning {
    static constexpr double kDueSlack = 1e-4;  // seconds; frame times add up in float
};

class ScriptedInput : public ManualInput {
public:
    using Clock = std::function<double()>;

    ScriptedInput();
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Without a position the pointer stays where it is (the screen's centre at first).
    void AddHold(double start, double end, std::optional<Vector2> at = std::nullopt,
                 std::optional<Vector2> to = std::nullopt);
    void AddTap(double time, std::optional<Vector2> at = std::nullopt);
    void AddKey(double time, KeyCode key, double release = -1);  // release < time: same frame
    void AddTouch(double start, double end, Vector2 from, std::optional<Vector2> to = std::nullopt,
                  int fingerId = 0);
    void AddMove(double time, Vector2 to);
    // Refused with a log line when times run backwards or are negative.
    bool AddAction(const ScriptAction& action);

    // Parses and adds the good lines; every bad line is logged. False if any was bad.
    bool LoadScript(std::string_view text);
    bool LoadScriptFile(const std::string& path);
    const std::vector<std::string>& errors() const { return errors_; }

    // Writes a log line as each action starts and ends (the headless runner turns it on).
    void SetLogSteps(bool on) { logSteps_ = on; }

    void Poll(RawInput& out) override;
    // Every action has run to its end.
    bool finished() const;
    size_t actionCount() const { return actions_.size(); }

private:
    struct Step {
        double time;
        std::uint64_t order;  // ties keep the order the steps were made in
        size_t action;
        bool isEnd;
    };
    // Heap order: the earliest step (then the first made) on top.
    struct RunsLater {
        bool operator()(const Step& x, const Step& y) const {
            return x.time > y.time || (x.time == y.time && x.order > y.order);
        }
    };
    void AddSteps(size_t action);
    void RunStep(const Step& step);
    void RunStart(const ScriptAction& a);
    void RunEnd(const ScriptAction& a);
    bool Check(const ScriptAction& a) const;
    void FollowMovingActions(double now);
    Vector2 Centre() const;
    void LogStep(const ScriptAction& a, bool isEnd) const;

    Clock clock_;
    std::vector<ScriptAction> actions_;
    // Steps not yet run, as a heap: adding and taking the next are both
    // logarithmic, so long scripts load and play in n log n.
    std::vector<Step> steps_;
    // Running actions that move while held, in the order they were added.
    std::set<size_t> moving_;
    std::uint64_t nextOrder_ = 0;
    bool pointerPlaced_ = false;
    bool logSteps_ = false;
    int holdsRunning_ = 0;  // overlapping holds keep the pointer down until the last ends
    std::vector<std::string> errors_;
};

}  // namespace platform
