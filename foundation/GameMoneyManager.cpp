/*
 * Keeps bills in a list that only grows until Destroy and names them by index, with one set for
 * bills put away and one for bills hidden by an ancestor. A request reuses an idle bill or else
 * instantiates the template. Each bill's MoneyBill part reports enabling and disabling, which
 * updates the sets; flag changes under a hidden ancestor bring no report, so the search checks
 * those bills itself.
 */
#include "foundation/GameMoneyManager.h"

#include <algorithm>
#include <limits>

#include "foundation/GameConfig.h"
#include "foundation/MoneyBill.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {

struct MoneyRange {
    static constexpr int64_t lowest = std::numeric_limits<int>::min();
    static constexpr int64_t highest = std::numeric_limits<int>::max();
};

// Clamping comes before the cast, so 3000000000 becomes 2147483647 and does not wrap to a negative
// number.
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
    CollectPutAwayUnderHiddenParents();
    while (!idle_.empty()) {
        const size_t index = *idle_.begin();
        idle_.erase(idle_.begin());
        // Bills gone with their scene (or marked to go) never come back.
        const auto& bill = bills[index];
        if (!bill.Valid()) continue;
        if (!bill->activeSelf()) return bill.get();
        // Shown again while an ancestor was hidden: no enable callback said so.
        if (!bill->activeInHierarchy()) hiddenWithParent_.insert(index);
    }
    return nullptr;
}

// A bill whose own flag went off moves to idle_; one that is gone or visible again is dropped; one
// still on under a hidden ancestor stays watched.
void GameMoneyManager::CollectPutAwayUnderHiddenParents() {
    for (auto it = hiddenWithParent_.begin(); it != hiddenWithParent_.end();) {
        const auto& bill = bills[*it];
        if (bill.Valid() && !bill->activeSelf()) idle_.insert(*it);
        if (!bill.Valid() || !bill->activeSelf() || bill->activeInHierarchy()) {
            it = hiddenWithParent_.erase(it);
        } else {
            ++it;
        }
    }
}

// Indexes restart at 0 after Destroy, so a late report from an old bill could name a new one; the
// list number tells them apart.
void GameMoneyManager::BillShown(uint32_t list, size_t index) {
    if (list != list_ || index >= bills.size()) return;
    idle_.erase(index);
    hiddenWithParent_.erase(index);
}

void GameMoneyManager::BillHidden(uint32_t list, size_t index) {
    if (list != list_ || index >= bills.size()) return;
    platform::GameObject* bill = bills[index].get();
    if (!bill) return;
    // With its own flag still on, the bill was hidden by an ancestor and is still in use, so it
    // must not be handed out.
    if (bill->activeSelf()) {
        hiddenWithParent_.insert(index);
    } else {
        idle_.insert(index);
    }
}

platform::GameObject* GameMoneyManager::MakeBill() {
    if (!billTemplate) {
        platform::Log::Error("GameMoneyManager: no bill template to make a bill from");
        return nullptr;
    }
    platform::GameObject* bill = platform::Instantiate(billTemplate);
    if (!bill) return nullptr;
    const size_t index = bills.size();
    bills.emplace_back(bill);
    if (MoneyBill* part = bill->AddComponent<MoneyBill>()) {
        part->owner_ = this;
        part->index_ = index;
        part->list_ = list_;
    }
    // A template saved inactive gives a bill that is idle from the start.
    if (!bill->activeSelf()) idle_.insert(index);
    return bill;
}

int GameMoneyManager::billCount() const {
    return static_cast<int>(
        std::count_if(bills.begin(), bills.end(), [](const platform::Handle<platform::GameObject>& b) { return b.Valid(); }));
}

platform::Vector3 GameMoneyManager::GetGameMoneySize() {
    if (billSize_) return *billSize_;
    // Measured on a fresh bill at the template's own placement, which then
    // waits idle for the first request.
    platform::GameObject* probe = MakeBill();
    if (!probe) return platform::Vec3::zero;
    // Disabling the probe reaches BillHidden through its MoneyBill part, which is how it becomes
    // idle.
    probe->SetActive(false);
    auto* renderer = probe->GetComponentInChildren<platform::MeshRenderer>(true);
    if (!renderer) {
        platform::Log::Error("GameMoneyManager: the bill template has no renderer");
        return platform::Vec3::zero;
    }
    billSize_ = renderer->bounds().size;
    return *billSize_;
}

void GameMoneyManager::Destroy() {
    bills.clear();
    idle_.clear();
    hiddenWithParent_.clear();
    ++list_;  // reports of the forgotten bills no longer count
}

// The doubled range lets a huge negative amount outweigh the largest balance: 2147483647 -
// 4294967296 is -2147483649, which then clamps to the lowest int.
int GameMoneyManager::AddMoney(int money, int64_t amount) {
    // amount is clamped first so the 64-bit sum itself cannot overflow.
    return ClampToInt(static_cast<int64_t>(money) + std::clamp(amount, 2 * MoneyRange::lowest, 2 * MoneyRange::highest));
}

int GameMoneyManager::MoneyOfBills(int64_t billCount) {
    // With 5 money per bill, for example, the limit is 429496730 and the product 2147483650, just
    // past the int range.
    const int64_t limit = MoneyRange::highest / GameConfig::moneyPerBill + 1;  // past it the product is clamped anyway
    return ClampToInt(std::clamp(billCount, -limit, limit) * GameConfig::moneyPerBill);
}

int GameMoneyManager::ShownBills(int billCount) { return std::clamp(billCount, 0, GameConfig::billsPerStack); }

}  // namespace game
