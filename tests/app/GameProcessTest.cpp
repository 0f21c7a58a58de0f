// The game executable as a user runs it: from some folder, with relative
// paths and flags it must honour or refuse.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

class GameProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("GAME_TEST_BIN_DIR");
        if (!bin) GTEST_SKIP() << "GAME_TEST_BIN_DIR is not set (run through ctest)";
        game = fs::path(bin) / "game";
        // A suffix of its own: other builds run these tests on the same machine at the same time.
        folder = fs::temp_directory_path() /
                 ("game-process-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(std::random_device{}()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }

    // Runs the game in `folder` with no display; args are trusted test text.
    GameRun Game(const std::string& args) const {
        const std::string command = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                    game.string() + "' " + args + " 2>&1";
        GameRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    fs::path game;
    fs::path folder;
};

TEST_F(GameProcessTest, RelativePathsAreFoundInTheFolderOfTheCommand) {
    fs::create_directories(folder / "scripts");
    std::ofstream(folder / "scripts" / "drive.txt") << "hold 0.5 1.0\n";
    const GameRun run = Game("--headless --seconds 1.5 --data-dir prof --input-script scripts/drive.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(folder / "prof" / "prefs.sqlite3")) << run.output;
    EXPECT_NE(run.output.find("scripted input: 1 actions"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("headless run: 1.5 s"), std::string::npos) << run.output;
}

TEST_F(GameProcessTest, WhatCannotBeHonouredEndsTheRunWithAMessage) {
    fs::create_directories(folder / "a-folder");
    struct Case {
        std::string args;
        const char* says;
    };
    const Case cases[] = {
        {"--headless --seconds nan", "--seconds takes a number of seconds"},
        {"--headless --seconds 1e30", "--seconds takes a number of seconds"},
        {"--headless --input-script a-folder", "it is a folder"},
        {"--headless --screenshot shot.png", "--screenshot needs the window"},
        // No display: the window cannot open, and a screenshot is not silently dropped.
        {"--data-dir prof --screenshot shot.png --quit-at 1", "needs the window, which cannot open"},
    };
    for (const Case& c : cases) {
        const GameRun run = Game(c.args);
        EXPECT_NE(run.exitCode, 0) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
        EXPECT_FALSE(fs::exists(folder / "shot.png")) << c.args;
    }
}

TEST_F(GameProcessTest, WithoutADisplayThePlainRunSaysItIsHeadless) {
    const GameRun run = Game("--data-dir prof --seconds 0.5");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("headless run ended"), std::string::npos) << run.output;
}

}  // namespace

namespace {

// A developer's headless run: the cheats' "Next level" button (its centre in
// the 540 x 960 screen) restarts the game, and P has no picture to save.
TEST_F(GameProcessTest, CheatsWorkHeadlessAndTheScreenshotKeyOnlySaysThereIsNoPicture) {
    std::ofstream(folder / "cheats.txt") << "tap 8 at 206 861\nkey 11 P\n";
    const GameRun run = Game("--headless --seconds 12 --data-dir prof --cheats --debug-type 1 --input-script cheats.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("debug page: cheats on, debug type 1"), std::string::npos) << run.output;
    size_t mains = 0;
    for (size_t at = run.output.find("scene loaded: Main"); at != std::string::npos;
         at = run.output.find("scene loaded: Main", at + 1)) {
        ++mains;
    }
    EXPECT_EQ(mains, 2u) << "the next-level cheat reloads Main\n" << run.output;
    EXPECT_NE(run.output.find("no camera picture to capture"), std::string::npos) << run.output;
    const fs::path shots = folder / "prof" / "Screenshots";
    EXPECT_TRUE(!fs::exists(shots) || fs::is_empty(shots));
}

// The reckless autoplay crashes into the train of level 19, presses the revive
// banner's button, watches the rewarded ad and drives the revived bus home.
TEST_F(GameProcessTest, TheRecklessAutoplayPressesTheReviveAfterACrash) {
    const GameRun run = Game("--headless --autoplay --reckless --level 19 --seed 1 --seconds 60 --data-dir prof");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    size_t at = 0;
    for (const char* line : {"trap: the bus crashed into", "autoplay: the bus crashed at point 39, a revive is offered",
                             "autoplay: pressed the revive", "ads: show rewarded", "ads: reward at", "trap: revived at point 39",
                             "autoplay: a fresh bus at point 39", "autoplay: after the revive", "autoplay: level won"}) {
        size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << run.output;
        at = found;
    }
}

}  // namespace
