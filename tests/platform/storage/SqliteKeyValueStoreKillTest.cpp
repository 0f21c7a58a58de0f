// A process killed at any moment keeps every write its setter reported done.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/storage/SqliteKeyValueStore.h"
#include "platform/storage/TempDir.h"

namespace platform {
namespace {

using storage_test::TempDir;

struct KillPlan {
    // The writer would run for minutes; it is always killed long before.
    static constexpr std::int32_t kWriterLimit = 100'000'000;
    // Reported writes seen before each kill; several rounds on one file also
    // check that a killed writer leaves a file the next one can continue.
    static constexpr int kKillAfter[] = {50, 300, 1000};
};

// Child: counts "n" up from what is stored, reporting each committed value.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
    auto store = SqliteKeyValueStore::Open(path);
    if (!store->IsOpen()) _exit(2);
    for (std::int32_t i = store->GetInt("n") + 1; i < KillPlan::kWriterLimit; ++i) {
        if (!store->SetInt("n", i)) _exit(3);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

bool ReadReport(int fd, std::int32_t& value) { return read(fd, &value, sizeof value) == sizeof value; }

struct KillResult {
    bool killed = false;
    std::int32_t lastReported = 0;
};

KillResult WriteUntilKilled(const std::string& path, int reportsBeforeKill) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (pid == 0) {
        close(fds[0]);
        RunWriter(path, fds[1]);
    }
    close(fds[1]);
    KillResult result;
    std::int32_t value = 0;
    for (int seen = 0; seen < reportsBeforeKill && ReadReport(fds[0], value); ++seen) result.lastReported = value;
    kill(pid, SIGKILL);
    // Whatever was reported before the kill landed is committed too.
    while (ReadReport(fds[0], value)) result.lastReported = value;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

TEST(SqliteKeyValueStoreKillTest, KilledWriterLosesNothingCommitted) {
    TempDir dir;
    ASSERT_TRUE(dir.Valid());
    const std::string path = dir.File(SqliteKeyValueStore::kFileName);
    std::int32_t previous = 0;
    for (int reports : KillPlan::kKillAfter) {
        SCOPED_TRACE(reports);
        const KillResult result = WriteUntilKilled(path, reports);
        ASSERT_TRUE(result.killed);
        ASSERT_GE(result.lastReported, previous + reports);

        auto store = SqliteKeyValueStore::Open(path);
        ASSERT_TRUE(store->IsOpen());
        EXPECT_TRUE(store->CheckIntegrity());
        // The kill may land between a commit and its report, never before the commit.
        const int stored = store->GetInt("n", -1);
        EXPECT_GE(stored, result.lastReported);
        EXPECT_LE(stored, result.lastReported + 1);
        previous = stored;
    }
}

}  // namespace
}  // namespace platform
