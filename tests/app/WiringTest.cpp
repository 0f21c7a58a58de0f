/*
 * Wires parsed options into a scripted input and checks how long its pointer stays held. The input
 * reads time through a callback on a local variable, so a test jumps to a moment by assigning it.
 */
#include "app/Wiring.h"

#include <gtest/gtest.h>

#include "platform/input/RawInput.h"
#include "platform/input/ScriptedInput.h"

namespace app {
namespace {

// Whether the scripted pointer is held at a time of the run.
bool HeldAt(platform::ScriptedInput& input, double& clock, double at) {
    // Set before Poll, which asks the clock for the current time.
    clock = at;
    platform::RawInput raw;
    input.Poll(raw);
    return raw.buttons[0];
}

TEST(WiringTest, AHoldWithoutAReleaseLastsUntilTheRunEnds) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        double lastHeld;  // a time past the default 10 s of --seconds
    };
    const Case cases[] = {
        {"window run", {"--hold-from", "1"}, 600.0},
        {"headless run past its seconds", {"--headless", "--hold-from", "1", "--seconds", "5"}, 3000.0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto options = ParseOptions(c.args, &error);
        ASSERT_TRUE(options) << error;
        platform::ScriptedInput input;
        double clock = 0;
        input.SetClock([&clock] { return clock; });
        ASSERT_TRUE(WireScriptedInput(*options, input));
        // The hold starts at 1 s, so 0.5 is before it and 2.0 inside it.
        EXPECT_FALSE(HeldAt(input, clock, 0.5)) << c.what;
        EXPECT_TRUE(HeldAt(input, clock, 2.0)) << c.what;
        EXPECT_TRUE(HeldAt(input, clock, c.lastHeld)) << c.what << ": let go before the run's end";
    }
}

}  // namespace
}  // namespace app
