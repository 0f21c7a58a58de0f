// From process start to the first frame of `game --headless`: the executable
// is started fresh each time (so nothing is warm but the OS's file cache) and
// timed until its run-ended line, printed right after its one frame. The
// plain baseline in the same run is `game --help`: loading the executable
// and its libraries, nothing of the game.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct StartupSettings {
    static constexpr const char* kFrame = "0.0167";  // one frame of the headless runner
    static constexpr const char* kFirstFrameDone = "headless run ended";
    static constexpr double kMsPerSecond = 1000.0;
};

// The game next to this benchmark in the build tree, or GAME_BIN.
std::string GamePath() {
    if (const char* given = std::getenv("GAME_BIN")) return given;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "app" / "game").string();
}

// Seconds from the spawn to the first stdout line containing marker (or to
// the exit when marker is empty); -1 when the process cannot start.
double TimeUntil(const std::vector<std::string>& args, const std::string& marker) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    double seconds = -1;
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
        if (seconds < 0 && !marker.empty() && text.find(marker) != std::string::npos) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (marker.empty()) seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const std::string game = GamePath();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "game-bench-startup";
    const std::vector<std::string> firstFrame = {game, "--headless", "--seconds", StartupSettings::kFrame,
                                                 "--data-dir", data.string()};
    double frameTotal = 0, plainTotal = 0;
    for (auto _ : state) {
        const double plain = TimeUntil({game, "--help"}, "");
        const double frame = TimeUntil(firstFrame, StartupSettings::kFirstFrameDone);
        if (plain < 0 || frame < 0) {
            state.SkipWithError(("cannot run " + game).c_str());
            break;
        }
        state.SetIterationTime(frame);
        frameTotal += frame;
        plainTotal += plain;
    }
    const double runs = static_cast<double>(state.iterations());
    if (runs > 0 && plainTotal > 0) {
        state.counters["first_frame_ms"] = frameTotal / runs * StartupSettings::kMsPerSecond;
        state.counters["plain_start_ms"] = plainTotal / runs * StartupSettings::kMsPerSecond;
        state.counters["x_plain"] = frameTotal / plainTotal;
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_ProcessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
