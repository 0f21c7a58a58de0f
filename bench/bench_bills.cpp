// Making N money bills through the money manager, against the same N bills
// instantiated into a plain vector in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/prefabs/MoneyItem.h"
#include "foundation/GameMoneyManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

// A fresh engine with the game's bill template, made and torn down off the clock.
class BillWorld {
public:
    explicit BillWorld(benchmark::State& state) : state_(state) {
        state_.PauseTiming();
        platform::Log::SetSinkEnabled(false);
        platform::Resources::Clear();
        content::RegisterMoneyItem();
        engine_ = std::make_unique<platform::Engine>();
        state_.ResumeTiming();
    }
    ~BillWorld() {
        state_.PauseTiming();
        engine_.reset();
        state_.ResumeTiming();
    }
    BillWorld(const BillWorld&) = delete;
    BillWorld& operator=(const BillWorld&) = delete;

private:
    benchmark::State& state_;
    std::unique_ptr<platform::Engine> engine_;
};

void BM_MoneyBillsMade(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BillWorld world(state);
        game::GameMoneyManager* manager = game::GameMoneyManager::Instance();
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(manager->GetGameMoneyObject());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MoneyBillsMade)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Every bill put away, then all taken again: the park's piles cycle like this.
void BM_MoneyBillsReused(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BillWorld world(state);
        game::GameMoneyManager* manager = game::GameMoneyManager::Instance();
        state.PauseTiming();
        std::vector<platform::GameObject*> made;
        for (int i = 0; i < count; ++i) made.push_back(manager->GetGameMoneyObject());
        for (platform::GameObject* bill : made) bill->SetActive(false);
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(manager->GetGameMoneyObject());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MoneyBillsReused)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Baseline: the same template instantiated N times into a plain vector.
void BM_MoneyBillsPlainVector(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BillWorld world(state);
        auto bill = platform::Resources::LoadPrefab(game::GameMoneyManager::kBillTemplatePath);
        std::vector<platform::GameObject*> made;
        for (int i = 0; i < count; ++i) made.push_back(platform::Instantiate(bill));
        benchmark::DoNotOptimize(made.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MoneyBillsPlainVector)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
