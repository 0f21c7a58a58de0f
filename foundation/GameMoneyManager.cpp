#include "foundation/GameMoneyManager.h"

#include <algorithm>
#include <limits>

#include "foundation/GameConfig.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {

struct MoneyRange {
    static constexpr int64_t lowest = std::numeric_limits<int>::min();
    static constexpr int64_t highest = std::numeric_limits<int>::max();
};

int ClampToInt(int64_t value) { return static_cast<int>(std::clamp(value, MoneyRange::lowest, MoneyRange::highest)); }

}  // namespace

void GameMoneyManager::OnCreate() {
    billTemplate = platform::Resources::LoadPrefab(kBillTemplatePath);
    if (!billTemplate) platform::Log::Error(std::string("GameMoneyManager: no bill template at ") + kBillTemplatePath);
}

platform::GameObject* GameMoneyManager::GetGameMoneyObject() {
    if (platform::GameObject* idle = FindIdleBill()) {
        idle->SetActive(true);
        return idle;
    }
    return MakeBill();
}

platform::GameObject* GameMoneyManager::FindIdleBill() {
    // Bills gone with their scene can never come back; dropping them keeps the walk short.
    std::erase_if(bills, [](const platform::Handle<platform::GameObject>& b) { return !b.Valid(); });
    for (const auto& bill : bills) {
        if (!bill->activeSelf()) return bill.get();
    }
    return nullptr;
}

platform::GameObject* GameMoneyManager::MakeBill() {
    if (!billTemplate) {
        platform::Log::Error("GameMoneyManager: no bill template to make a bill from");
        return nullptr;
    }
    platform::GameObject* bill = platform::Instantiate(billTemplate);
    if (bill) bills.emplace_back(bill);
    return bill;
}

platform::Vector3 GameMoneyManager::GetGameMoneySize() {
    if (billSize_) return *billSize_;
    // Measured on a fresh bill at the template's own placement, which then
    // waits idle for the first request.
    platform::GameObject* probe = MakeBill();
    if (!probe) return platform::Vec3::zero;
    probe->SetActive(false);
    auto* renderer = probe->GetComponentInChildren<platform::MeshRenderer>(true);
    if (!renderer) {
        platform::Log::Error("GameMoneyManager: the bill template has no renderer");
        return platform::Vec3::zero;
    }
    billSize_ = renderer->bounds().size;
    return *billSize_;
}

void GameMoneyManager::Destroy() { bills.clear(); }

int GameMoneyManager::AddMoney(int money, int64_t amount) {
    // amount is clamped first so the 64-bit sum itself cannot overflow.
    return ClampToInt(static_cast<int64_t>(money) + std::clamp(amount, 2 * MoneyRange::lowest, 2 * MoneyRange::highest));
}

int GameMoneyManager::MoneyOfBills(int64_t billCount) {
    const int64_t limit = MoneyRange::highest / GameConfig::moneyPerBill + 1;  // past it the product is clamped anyway
    return ClampToInt(std::clamp(billCount, -limit, limit) * GameConfig::moneyPerBill);
}

int GameMoneyManager::ShownBills(int billCount) { return std::clamp(billCount, 0, GameConfig::billsPerStack); }

}  // namespace game
