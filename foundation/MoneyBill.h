#pragma once
// The money manager's part on every bill it makes: tells the manager when the
// bill is put away or taken up again, so an idle bill is found without a walk
// over every bill ever made. Added by the manager only.
#include <cstddef>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class GameMoneyManager;

class MoneyBill : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GameMoneyManager;
    platform::Handle<GameMoneyManager> owner_;
    size_t index_ = 0;   // in the manager's creation order
    uint32_t list_ = 0;  // the manager's list it belongs to; Destroy starts a new one
};

}  // namespace game
