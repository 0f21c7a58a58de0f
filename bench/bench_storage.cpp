// Cost of one committed preference write and of one read, on a real file,
// and of one profile-sized write beside plain SQLite doing the same.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/storage/SqliteKeyValueStore.h"

namespace {

// A store in a fresh temp folder that is removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        store_ = platform::SqliteKeyValueStore::Open((dir_ / platform::SqliteKeyValueStore::kFileName).string());
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    platform::SqliteKeyValueStore& Store() { return *store_; }
    std::string File(const char* name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::SqliteKeyValueStore> store_;
};

// The baseline: the same table and upsert with SQLite's defaults for WAL and
// synchronous=NORMAL (checkpoints on the committing thread).
class PlainSqlite {
public:
    explicit PlainSqlite(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return;
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                          "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                          " ivalue INTEGER, fvalue REAL, svalue TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, type, svalue) VALUES(?1, 3, ?2)", -1, &upsert_, nullptr);
    }
    ~PlainSqlite() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    PlainSqlite(const PlainSqlite&) = delete;
    PlainSqlite& operator=(const PlainSqlite&) = delete;

    bool Write(const std::string& key, const std::string& value) {
        if (upsert_ == nullptr || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        const bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
        sqlite3_reset(upsert_);
        return sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

void BM_KeyValueWrite(benchmark::State& state) {
    BenchStore bench;
    if (!bench.Store().IsOpen()) {
        state.SkipWithError("store did not open");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        if (!bench.Store().SetInt("GameVoiceOn", ++value)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(BM_KeyValueWrite);

void BM_KeyValueRead(benchmark::State& state) {
    BenchStore bench;
    if (!bench.Store().SetInt("GameVoiceOn", 1)) {
        state.SkipWithError("store did not open");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Store().GetInt("GameVoiceOn"));
    }
}
BENCHMARK(BM_KeyValueRead);

struct ProfileWriteBench {
    static constexpr std::size_t kProfileBytes = 1536;
    static constexpr int kWritesPerFrame = 8;
    static constexpr auto kFrame = std::chrono::microseconds(16667);
};

// Worst cases of one timed write series, in microseconds.
struct Tail {
    std::vector<double> us;

    double Mean() const { return us.empty() ? 0 : std::accumulate(us.begin(), us.end(), 0.0) / us.size(); }
    double Quantile(double q) {
        if (us.empty()) return 0;
        const auto at = us.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(us.size() - 1));
        std::nth_element(us.begin(), at, us.end());
        return *at;
    }
    double Over(double limit) const {
        return static_cast<double>(std::count_if(us.begin(), us.end(), [&](double u) { return u > limit; }));
    }
};

// Writes `frames` frames of `perFrame` profile writes through write, timing
// each alone; with idle set each frame is padded to 60 Hz as in the game.
template <typename Write>
bool TimeWrites(Tail& tail, int frames, int perFrame, bool idle, Write write) {
    using Clock = std::chrono::steady_clock;
    std::string profile(ProfileWriteBench::kProfileBytes, '0');
    std::size_t n = 0;
    for (int f = 0; f < frames; ++f) {
        const auto frameEnd = Clock::now() + ProfileWriteBench::kFrame;
        for (int i = 0; i < perFrame; ++i, ++n) {
            profile[n % profile.size()] = static_cast<char>('0' + n % 10);
            const auto t0 = Clock::now();
            if (!write(profile)) return false;
            tail.us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        if (idle) std::this_thread::sleep_until(frameEnd);
    }
    return true;
}

// The store's profile write, then plain SQLite's on its own file, in one
// run: means and their ratio, the tail, and the writes over a millisecond.
// Arguments: frames, writes per frame, idle rest of the frame (0 or 1).
void BM_ProfileWriteVsPlain(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const int perFrame = static_cast<int>(state.range(1));
    const bool idle = state.range(2) != 0;
    Tail store, base;
    double walMiB = 0;
    for (auto _ : state) {
        BenchStore bench;
        PlainSqlite plain(bench.File("plain.sqlite3"));
        bool ok = TimeWrites(store, frames, perFrame, idle,
                             [&](const std::string& p) { return bench.Store().SetString("NewProfile.dat", p); });
        std::error_code ec;
        walMiB = static_cast<double>(std::filesystem::file_size(bench.File("prefs.sqlite3-wal"), ec)) / (1 << 20);
        ok = ok && TimeWrites(base, frames, perFrame, idle,
                              [&](const std::string& p) { return plain.Write("NewProfile.dat", p); });
        if (!ok) {
            state.SkipWithError("write failed");
            return;
        }
    }
    state.counters["store_wal_MiB"] = walMiB;  // the log must start over, not grow with every write
    constexpr double kFrameBudgetUs = 1000;
    state.counters["store_us"] = store.Mean();
    state.counters["plain_us"] = base.Mean();
    state.counters["ratio"] = store.Mean() / base.Mean();
    state.counters["store_p999_us"] = store.Quantile(0.999);
    state.counters["plain_p999_us"] = base.Quantile(0.999);
    state.counters["store_max_us"] = store.Quantile(1.0);
    state.counters["plain_max_us"] = base.Quantile(1.0);
    state.counters["store_over_1ms"] = store.Over(kFrameBudgetUs);
    state.counters["plain_over_1ms"] = base.Over(kFrameBudgetUs);
    state.counters["writes"] = static_cast<double>(store.us.size());
}
// Back to back, then as the game writes: a burst in a frame (a write per bill credited).
BENCHMARK(BM_ProfileWriteVsPlain)->Args({1, 20000, 0})->Args({600, 8, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
