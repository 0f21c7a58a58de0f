/*
 * Hands argument lists to ParseOptions and checks both outcomes: an object whose fields hold the
 * values, or nothing plus a reason in the error string. Parsed options then go on to ResolvePaths,
 * which rewrites their paths in place, and to WindowOnlyFlag, which names a flag that cannot work
 * without a window. ParseOptions comes first, and its result is tested before it is read, because
 * a refused list leaves nothing to dereference.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// A command line that must be refused. The args start at the first flag, without the program's
// name.
struct Refused {
    std::vector<std::string> args;
    const char* inError;  // part of the message the user reads
};

TEST(OptionsTest, ValuesThatCannotBeHonouredAreRefusedWithAReason) {
    // "nan" and "inf" read as floating-point numbers, so a plain conversion would let them
    // through; "1e30" is finite but far above the limit of 86400. --screenshot-on takes two
    // values, a text and a path, so a lone "scene loaded" is refused for the missing second one.
    const Refused cases[] = {
        {{"--headless", "--seconds", "nan"}, "--seconds takes a number of seconds"},
        {{"--headless", "--seconds", "inf"}, "--seconds takes a number of seconds"},
        {{"--headless", "--seconds", "1e30"}, "from 0 to 86400"},
        {{"--headless", "--seconds", "-1"}, "--seconds"},
        {{"--hold-from", "1e30"}, "--hold-from"},
        {{"--quit-at", "nan"}, "--quit-at"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot needs the window"},
        {{"--headless", "--screenshot-at", "3"}, "--screenshot-at needs the window"},
        {{"--headless", "--quit-at", "3"}, "--quit-at needs the window"},
        {{"--headless", "--screenshot-on", "scene loaded", "x.png"}, "--screenshot-on needs the window"},
        {{"--screenshot-on", "scene loaded"}, "needs a value"},
        {{"--screenshot-on", "", "x.png"}, "neither empty"},
        {{"--release-at", "3"}, "--release-at needs --hold-from"},
        {{"--local-time", "-5"}, "--local-time takes whole seconds"},
        {{"--local-time", "soon"}, "--local-time takes whole seconds"},
        {{"--headless", "--autoplay", "--levels", "0"}, "from 1 to 1000"},
        {{"--headless", "--autoplay", "--levels", "two"}, "--levels takes a whole number"},
        {{"--headless", "--levels", "3"}, "--levels goes with --autoplay"},
        {{"--debug-type", "3"}, "--debug-type takes 0, 1 or 2"},
        {{"--debug-type", "-1"}, "--debug-type takes 0, 1 or 2"},
        {{"--debug-type", "on"}, "--debug-type takes 0, 1 or 2"},
        {{"--debug-type"}, "needs a value"},
    };
    for (const Refused& c : cases) {
        // A fresh string per case, so a message left by the case before cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, &error)) << c.args.back();
        EXPECT_NE(error.find(c.inError), std::string::npos) << "'" << error << "' lacks '" << c.inError << "'";
    }
}

TEST(OptionsTest, TheDeveloperPageIsOffUnlessAsked) {
    std::string error;
    auto plain = ParseOptions({"--headless"}, &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->cheats);
    EXPECT_EQ(plain->debugType, 0);
    auto asked = ParseOptions({"--headless", "--cheats", "--debug-type", "2"}, &error);
    ASSERT_TRUE(asked) << error;
    EXPECT_TRUE(asked->cheats);
    EXPECT_EQ(asked->debugType, 2);
    EXPECT_NE(std::string(Usage()).find("--cheats"), std::string::npos);
    EXPECT_NE(std::string(Usage()).find("--debug-type N"), std::string::npos);
}

TEST(OptionsTest, LevelsMakeTheAutoplayLoopAndLengthenItsDefaultTime) {
    std::string error;
    auto o = ParseOptions({"--headless", "--autoplay", "--levels", "3"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->levels, 3);
    // Without --seconds the default grows with the level count: three levels get three times
    // kAutoplaySeconds.
    EXPECT_FLOAT_EQ(o->seconds, 3.f * OptionDefaults::kAutoplaySeconds);
}

TEST(OptionsTest, BoundedTimesAndWindowFlagsAreTaken) {
    std::string error;
    // 86400 is the upper bound itself and must still be accepted. The repeated --screenshot-on
    // adds a second entry instead of replacing the first.
    auto o = ParseOptions({"--seconds", "86400", "--screenshot-on", "loading page shown", "load.png",
                           "--screenshot-on", "the bus is in", "stop.png", "--quit-at", "20"},
                          &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seconds, 86400.f);
    // An assertion that stops the test, because the next lines index the second entry.
    ASSERT_EQ(o->eventShots.size(), 2u);
    EXPECT_EQ(o->eventShots[1].text, "the bus is in");
    EXPECT_EQ(o->eventShots[1].path, "stop.png");
    // --quit-at is also a window flag here, yet the function reports one name, and for this list
    // it is --screenshot-on.
    EXPECT_EQ(WindowOnlyFlag(*o), "--screenshot-on");
    EXPECT_EQ(WindowOnlyFlag(*ParseOptions({"--headless"}, &error)), "");
    auto clock = ParseOptions({"--headless", "--local-time", "1798761600"}, &error);
    ASSERT_TRUE(clock) << error;
    EXPECT_EQ(clock->localTime, 1798761600);
}

TEST(OptionsTest, RelativePathsMeanTheFolderTheCommandWasTypedIn) {
    std::string error;
    auto o = ParseOptions({"--screenshot", "shots/a.png", "--data-dir", "../prof", "--input-script", "/abs/in.txt",
                           "--screenshot-on", "scene loaded", "b.png"},
                          &error);
    ASSERT_TRUE(o) << error;
    // Paths are joined to the folder and then normalised: "/home/user/work" with "../prof" gives
    // "/home/user/prof", with no ".." left in the text.
    ResolvePaths(*o, "/home/user/work");
    EXPECT_EQ(o->screenshotPath, "/home/user/work/shots/a.png");
    EXPECT_EQ(o->dataDir, "/home/user/prof");
    EXPECT_EQ(o->inputScript, "/abs/in.txt") << "absolute paths stay as given";
    EXPECT_EQ(o->eventShots[0].path, "/home/user/work/b.png");

    auto defaults = ParseOptions({}, &error);
    // Joining an empty path to the folder would yield the folder itself, so an unset dataDir has
    // to be skipped.
    ResolvePaths(*defaults, "/home/user/work");
    EXPECT_TRUE(defaults->dataDir.empty()) << "no folder given stays the user's data folder";
}

TEST(OptionsTest, SecondsReadAsPeopleWriteThem) {
    // No padding zeros and no float noise: 300 is not "300.000000", and 0.1f, which is not exactly
    // a tenth, still reads "0.1".
    const std::pair<float, const char*> cases[] = {{300.f, "300"}, {12.5f, "12.5"}, {0.1f, "0.1"}, {0.f, "0"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SecondsText(seconds), text);
}

}  // namespace
}  // namespace app
