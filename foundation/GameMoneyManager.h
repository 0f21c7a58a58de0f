#pragma once
// Hands out the bill objects that stacks and piles of money are built from,
// reusing the ones callers put away (a bill is put away by deactivating its
// object, never by destroying it), and tells the size of one bill so callers
// can stack them. One bill stands for GameConfig::moneyPerBill money and a
// stack shows at most GameConfig::billsPerStack bills; the callers apply both
// through the helpers below.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "foundation/FoundationNames.h"
#include "foundation/GameSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

namespace game {

class GameMoneyManager : public GameSingleton<GameMoneyManager> {
public:
    static constexpr const char* kTypeName = "GameMoneyManager";
    static constexpr const char* kBillTemplatePath = FoundationNames::kBillTemplate;

    void OnCreate() override;

    // An idle bill made active again (placed as its last user left it), or a
    // new one at the top of the scene. None only without a bill template.
    platform::GameObject* GetGameMoneyObject();

    // World-space size of the bill template's first renderer.
    platform::Vector3 GetGameMoneySize();

    // Forgets every bill; those still in the scene stay where they are.
    void Destroy();

    // Bills this manager would still reuse or has handed out.
    int billCount() const;

    // Money sums in 64 bits, clamped to the int range.
    static int AddMoney(int money, int64_t amount);
    // What a number of bills is worth, clamped to the int range.
    static int MoneyOfBills(int64_t billCount);
    // How many bill objects a stack of that many bills shows (the rest are only counted).
    static int ShownBills(int billCount);

private:
    friend class MoneyBill;
    // Reports of a bill's MoneyBill part; those of a forgotten list are ignored.
    void BillShown(uint32_t list, size_t index);
    void BillHidden(uint32_t list, size_t index);

    platform::GameObject* FindIdleBill();
    void CollectPutAwayUnderHiddenParents();
    platform::GameObject* MakeBill();

    // The earliest made idle bill comes first, as a walk over the list would find it.
    std::vector<platform::Handle<platform::GameObject>> bills;  // creation order
    std::set<size_t> idle_;  // own flag off when last seen; checked again when taken
    // Own flag on but hidden with an ancestor: put away there, no callback tells.
    std::set<size_t> hiddenWithParent_;
    uint32_t list_ = 0;
    std::shared_ptr<platform::Prefab> billTemplate;
    std::optional<platform::Vector3> billSize_;  // measured once
};

}  // namespace game
