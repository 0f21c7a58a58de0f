/*
 * Checks that script text becomes timed actions, and that those actions become the pointer,
 * touches and keys a game reads. The parser tests look at the returned actions and errors
 * directly. The scene tests set a clock, poll the system once and read the result through the
 * static Input calls, so the clock has to be set before the poll. The last test runs the same path
 * inside an engine, with a probe component recording what each frame saw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/InputTestScene.h"
#include "platform/storage/LogCapture.h"

namespace platform::input_test {
namespace {

using storage_test::LogCapture;

TEST(InputScriptParse, ReadsEveryActionForm) {
    auto parse = ParseInputScript(
        "# drive, then look around\n"
        "hold 1.0 3.5\n"
        "\n"
        "hold 5 8 at 270 480   # in the middle\n"
        "hold 9 10 at 0 0 to 100 50\n"
        "tap 4.0\n"
        "tap 4.5 at 10 20\n"
        "key 9.0 P\n"
        "key 9.0 9.5 escape\n"
        "touch 2 3 at 100 100 to 100 300 finger 1\n"
        "move 6 300 500\r\n");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(parse.ok()) << parse.errors.front();
    // Eleven lines go in; the comment line and the blank one give no action, which leaves nine.
    ASSERT_EQ(parse.actions.size(), 9u);
    const auto& a = parse.actions;
    EXPECT_EQ(a[0].type, ScriptActionType::Hold);
    EXPECT_DOUBLE_EQ(a[0].start, 1.0);
    EXPECT_DOUBLE_EQ(a[0].end, 3.5);
    EXPECT_FALSE(a[0].from.has_value());
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(*a[1].from, Vector2(270.f, 480.f));
    EXPECT_EQ(*a[2].to, Vector2(100.f, 50.f));
    EXPECT_EQ(a[3].type, ScriptActionType::Tap);
    EXPECT_EQ(*a[4].from, Vector2(10.f, 20.f));
    EXPECT_EQ(a[5].key, KeyCode::P);
    // A key with one time ends when it starts, 9.0 here; a second number before the name is the
    // end, as in 9.0 to 9.5 below. Key names match in either case: "escape" gives KeyCode::Escape.
    EXPECT_DOUBLE_EQ(a[5].end, 9.0);
    EXPECT_EQ(a[6].key, KeyCode::Escape);
    EXPECT_DOUBLE_EQ(a[6].end, 9.5);
    EXPECT_EQ(a[7].type, ScriptActionType::Touch);
    EXPECT_EQ(a[7].fingerId, 1);
    EXPECT_EQ(*a[7].to, Vector2(100.f, 300.f));
    EXPECT_EQ(a[8].type, ScriptActionType::Move);
    // This line ends in \r\n, and the \r must not spoil the last number.
    EXPECT_EQ(*a[8].to, Vector2(300.f, 500.f));
}

TEST(InputScriptParse, ReportsEachBadLineAndKeepsTheGoodOnes) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Each text is only a part of the message, so the wording around it may change. The touch line
    // with both a bad end time and a bad finger shows that a line gives one error, for the fault
    // that comes first.
    const std::vector<Case> bad = {
        {"jump 1", "unknown action"},
        {"hold 3 1", "ends before it starts"},
        {"hold x 2", "expected a start time"},
        {"hold -1 2", "negative"},
        {"hold 1 2 at 5", "expected a position"},
        {"hold 1 2 at 5 6 to", "expected a position"},
        {"hold 1 2 3", "unexpected '3'"},
        {"tap", "expected a time"},
        {"tap nan", "expected a time"},
        {"tap 1 extra", "unexpected 'extra'"},
        {"key 1 Q2", "unknown key 'Q2'"},
        {"key 1", "expected a key name"},
        {"key 2 1 P", "ends before it starts"},
        {"touch 1 2", "expected 'at x y'"},
        {"touch 1 2 at 0 0 finger -1", "whole number"},
        {"touch 1 2 at 0 0 finger 1.5", "whole number"},
        {"touch 1 2 at 0 0 finger 1e300", "whole number"},
        {"touch 1 x at 0 0 finger 1e300", "expected an end time"},
        {"move 1 1e300 2", "out of range"},
        {"move 1 2", "expected a position"},
    };
    for (const Case& c : bad) {
        // The bad line sits between two good ones. That fixes its number at 2 and shows that
        // parsing goes on after it, so two actions must remain.
        auto parse = ParseInputScript(std::string("tap 0.5\n") + c.line + "\nkey 3 Space\n");
        ASSERT_EQ(parse.errors.size(), 1u) << c.line;
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(parse.errors[0].rfind("line 2: ", 0), 0u) << parse.errors[0];
        EXPECT_NE(parse.errors[0].find(c.says), std::string::npos) << c.line << " -> " << parse.errors[0];
        EXPECT_EQ(parse.actions.size(), 2u) << c.line;
    }
}

// A script read against a clock the test sets, one poll per "frame".
struct ScriptedInputScene : ::testing::Test {
    // Seconds, as the script sees them. A test may jump ahead by any amount to act out a long
    // frame.
    double now = 0;
    ScriptedInput script;
    InputSystem system{script};

    ScriptedInputScene() {
        // The lambda captures this and reads now at each call, so a later change to now reaches
        // the script without setting the clock again.
        script.SetClock([this] { return now; });
    }
    // Sets the time first, then polls, so the frame sees what is due at t. Two calls in a row are
    // two frames, and down and up flags belong to one of them only.
    void At(double t) {
        now = t;
        system.BeginFrame();
    }
};

TEST_F(ScriptedInputScene, PointerStartsAtTheScreenCentre) {
    At(0);
    EXPECT_EQ(Input::mousePosition(), Vector2(Screen::width() / 2.f, Screen::height() / 2.f));
    // A script with no actions counts as finished from the start.
    EXPECT_TRUE(script.finished());
}

TEST_F(ScriptedInputScene, HoldMovesAlongItsLineWhileHeld) {
    script.AddHold(1, 3, Vector2(0.f, 100.f), Vector2(200.f, 100.f));
    At(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(0.f, 100.f));
    // Time 2 is halfway from 1 to 3, so x is 0 + 200 * 0.5 = 100.
    At(2);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(100.f, 100.f));
    // The frame that reaches the end time reports the release and the exact end of the line
    // together, and the script is finished in that same frame.
    At(3);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(200.f, 100.f));
    EXPECT_TRUE(script.finished());
}

TEST_F(ScriptedInputScene, StepsRunByTimeAndStepsOfOneTimeInScriptOrder) {
    // The move at 3 comes first in the text but must run last, so actions are ordered by time. The
    // three at time 2 must keep their order in the text: 20, 21, then 22, and the last one decides
    // the position. An ordering that mixed up equal times would break this.
    ASSERT_TRUE(script.LoadScript("move 3 30 30\nmove 1 10 10\nmove 2 20 20\nmove 2 21 21\nmove 2 22 22\n"));
    At(1);
    EXPECT_EQ(Input::mousePosition(), Vector2(10.f, 10.f));
    At(2);
    EXPECT_EQ(Input::mousePosition(), Vector2(22.f, 22.f));
    EXPECT_FALSE(script.finished());
    At(3);
    EXPECT_EQ(Input::mousePosition(), Vector2(30.f, 30.f));
    EXPECT_TRUE(script.finished());
}

TEST_F(ScriptedInputScene, StepsSkippedOverByALongFrameAllShow) {
    script.AddTap(1.0, Vector2(5.f, 5.f));
    script.AddHold(1.2, 1.4);
    // The first poll comes after both the tap at 1.0 and the hold from 1.2 to 1.4 are over. Their
    // presses and releases still show as down and up in this one frame, while nothing is held at
    // its end.
    At(2.0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// The holds cover 1 to 3 and 2 to 4. The start of the second is no new press, and the end of the
// first is no release, because the other still keeps the button down. Only time 4 gives the up.
TEST_F(ScriptedInputScene, OverlappingHoldsKeepThePointerDownUntilTheLastEnds) {
    script.AddHold(1, 3);
    script.AddHold(2, 4);
    At(1);
    At(2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    At(3);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    At(4);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(ScriptedInputScene, TouchDragReportsPhasesAndDeltasThatAddUp) {
    script.AddTouch(1, 2, Vector2(100.f, 100.f), Vector2(100.f, 300.f), 2);
    Vector2 moved(0.f);
    std::vector<TouchPhase> phases;
    // Eleven polls from 1.0 to 2.0, with both ends included. The touch must be there in each of
    // them, the last one as Ended.
    for (int i = 0; i <= 10; ++i) {
        At(1.0 + 0.1 * i);
        ASSERT_EQ(Input::touchCount(), 1);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 2);
        phases.push_back(t.phase);
        moved += t.deltaPosition;
    }
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases[5], TouchPhase::Moved);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    // The deltas of all the frames, the first and the ending one included, must add up to the 200
    // between start and end. The small tolerance allows for rounding in the float sum.
    EXPECT_NEAR(moved.y, 200.f, 1e-3f);
    EXPECT_NEAR(moved.x, 0.f, 1e-3f);
}

TEST_F(ScriptedInputScene, KeysTapOrHold) {
    // Without an end time the key goes down and up in one frame; with one, as for Space from 2 to
    // 3, it stays held until that time.
    script.AddKey(1, KeyCode::P);
    script.AddKey(2, KeyCode::Space, 3);
    At(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    At(2.5);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    At(3);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

// An end before the start, a negative start and the key None are each refused: nothing is added,
// and one error is logged for each.
TEST_F(ScriptedInputScene, ActionsRunningBackwardsAreRefused) {
    LogCapture log;
    script.AddHold(3, 1);
    script.AddHold(-1, 1);
    script.AddKey(1, KeyCode::None);
    EXPECT_EQ(script.actionCount(), 0u);
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(ScriptedInputScene, LoadScriptKeepsGoodLinesAndListsTheBadOnes) {
    LogCapture log;
    // "hold 2" has no end time. The call returns false for it, but the lines before and after it
    // are still added.
    EXPECT_FALSE(script.LoadScript("hold 1 2\nhold 2\ntap 3\n"));
    EXPECT_EQ(script.actionCount(), 2u);
    ASSERT_EQ(script.errors().size(), 1u);
    EXPECT_EQ(log.Errors().size(), 1u);
    // A file that can't be read adds to errors() and leaves the two loaded actions alone. The list
    // is not cleared between loads, so it grows from 1 to 2, and to 3 with the folder below.
    EXPECT_FALSE(script.LoadScriptFile("/nonexistent/folder/input.txt"));
    EXPECT_EQ(script.errors().size(), 2u);
    // A folder is no script, though it opens as a stream.
    EXPECT_FALSE(script.LoadScriptFile(std::filesystem::temp_directory_path().string()));
    EXPECT_EQ(script.errors().size(), 3u);
    EXPECT_EQ(script.actionCount(), 2u);
}

TEST(ScriptedInputInTheFrameLoop, HoldFollowsTheRunClock) {
    ScriptedInput script;
    ASSERT_TRUE(script.LoadScript("hold 1.0 3.5\ntap 4.0\n"));
    InputSystem system(script);
    Engine engine;
    engine.AddSystem(&system);
    auto* probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
    engine.RunFor(5.f);

    // One press from the hold and one from the tap.
    EXPECT_EQ(probe->CountDown(), 2);
    EXPECT_EQ(probe->CountUp(), 2);
    double firstDown = probe->FirstTime(&PointerFrame::down);
    double firstUp = probe->FirstTime(&PointerFrame::up);
    // A step shows in the first frame that reaches its time, so it may come up to a frame late.
    // The next check limits how early it may come to kDueSlack.
    EXPECT_NEAR(firstDown, 1.0, 1.0 / 60.0);
    EXPECT_GE(firstDown, 1.0 - ScriptedInputTuning::kDueSlack);
    EXPECT_NEAR(firstUp, 3.5, 1.0 / 60.0);
    for (const PointerFrame& f : probe->frames) {
        // Both ends are left out: the frame of the release already reads as not held.
        bool inside = f.time > firstDown && f.time < firstUp;
        if (inside) {
            EXPECT_TRUE(f.held) << f.time;
        }
        // The window begins just past the release frame and stops at 3.99, short of the tap at
        // 4.0, which may fire slightly early.
        if (f.time > firstUp + 1e-9 && f.time < 3.99) {
            EXPECT_FALSE(f.held) << f.time;
        }
    }
    // The tap: down and up in one frame, never held.
    for (const PointerFrame& f : probe->frames) {
        if (f.time > 3.99 && f.down) {
            EXPECT_TRUE(f.up);
            EXPECT_FALSE(f.held);
        }
    }
    EXPECT_TRUE(script.finished());
    // The engine was given a pointer to a local system, so it is taken out before the locals go.
    engine.RemoveSystem(&system);
}

}  // namespace
}  // namespace platform::input_test
