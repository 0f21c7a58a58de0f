// Cost of one committed preference write and of one read, on a real file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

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

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::SqliteKeyValueStore> store_;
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

}  // namespace
