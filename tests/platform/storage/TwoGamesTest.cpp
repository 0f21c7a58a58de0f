// Two real game processes on one data folder: the second must not write over
// the first one's progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/SqliteKeyValueStore.h"
#include "platform/storage/TempDir.h"

namespace platform {
namespace {

using storage_test::TempDir;
namespace fs = std::filesystem;

struct GameRun {
    static constexpr int kStoreInUseStatus = 3;
    // Long enough that the first game still runs when the second one starts.
    static constexpr const char* kLongRunSeconds = "86400";  // the longest run the game takes; killed long before
    static constexpr const char* kShortRunSeconds = "1";
    static constexpr auto kWaitForStart = std::chrono::seconds(60);
    static constexpr auto kPoll = std::chrono::milliseconds(20);
    // Logged once the store is wired and the first scene loads.
    static constexpr const char* kStartedLine = "headless run:";
};

std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Game {
public:
    Game(const std::string& binary, const std::string& dataDir, const char* seconds, const std::string& logPath)
        : log_(logPath) {
        pid_ = fork();
        if (pid_ != 0) return;
        const int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(120);
        std::vector<std::string> args = {binary, "--headless", "--seconds", seconds, "--data-dir", dataDir};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(121);
    }
    ~Game() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool Started() const {
        const auto until = std::chrono::steady_clock::now() + GameRun::kWaitForStart;
        while (std::chrono::steady_clock::now() < until) {
            if (Log().find(GameRun::kStartedLine) != std::string::npos) return true;
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return false;
            std::this_thread::sleep_for(GameRun::kPoll);
        }
        return false;
    }
    // The exit status, or -1 when the game did not exit by itself.
    int Wait() {
        int status = 0;
        exited_ = true;
        if (waitpid(pid_, &status, 0) != pid_ || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    void Kill() { kill(pid_, SIGKILL); }
    std::string Log() const { return Read(log_); }

private:
    std::string log_;
    pid_t pid_ = -1;
    bool exited_ = false;
};

TEST(TwoGamesTest, SecondGameOnTheSameFolderSaysSoAndExits) {
    const char* binDir = std::getenv("GAME_TEST_BIN_DIR");
    if (binDir == nullptr) GTEST_SKIP() << "GAME_TEST_BIN_DIR is not set (ctest sets it)";
    const std::string binary = (fs::path(binDir) / "game").string();
    ASSERT_TRUE(fs::exists(binary)) << binary;
    TempDir dir;
    ASSERT_TRUE(dir.Valid());
    const std::string data = dir.File("data");

    Game first(binary, data, GameRun::kLongRunSeconds, dir.File("first.log"));
    ASSERT_TRUE(first.Started()) << first.Log();

    Game second(binary, data, GameRun::kShortRunSeconds, dir.File("second.log"));
    EXPECT_EQ(second.Wait(), GameRun::kStoreInUseStatus) << second.Log();
    const std::string said = second.Log();
    EXPECT_NE(said.find("Another game is already running on the data folder"), std::string::npos) << said;
    EXPECT_EQ(said.find(GameRun::kStartedLine), std::string::npos) << said;

    // A killed game leaves the folder free for the next one.
    first.Kill();
    first.Wait();
    Game third(binary, data, GameRun::kShortRunSeconds, dir.File("third.log"));
    EXPECT_EQ(third.Wait(), 0) << third.Log();
    auto store = SqliteKeyValueStore::Open(fs::path(data) / SqliteKeyValueStore::kFileName);
    EXPECT_TRUE(store->CheckIntegrity());
}

}  // namespace
}  // namespace platform
