#include "park/MoneyHub.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/GameConfig.h"
#include "foundation/NewProfile.h"
#include "platform/tween/Tweens.h"

namespace game {

void MoneyHub::SetInit(int facility) {
    if (initialized_) return;  // a second start must not put the saved money in twice
    initialized_ = true;
    hubIdx = facility;
    billCount = std::max(0, SavedMoney()) / GameConfig::moneyPerBill;
}

int MoneyHub::SavedMoney() const {
    NewProfile* profile = NewProfile::Instance();
    if (!profile) return 0;
    return hubIdx == Constants::kGateHub ? profile->GateMoney() : profile->GetMoneyRemain(hubIdx);
}

void MoneyHub::AddSaved(int money) {
    NewProfile* profile = NewProfile::Instance();
    if (!profile) return;
    long long next = std::max(0, SavedMoney()) + static_cast<long long>(money);
    int value = static_cast<int>(std::min<long long>(next, std::numeric_limits<int>::max()));
    if (hubIdx == Constants::kGateHub) {
        profile->GateMoney(value);
    } else {
        profile->SetMoneyRemain(hubIdx, value);
    }
}

void MoneyHub::FlyToHub(const platform::Vector3& /*start*/, int count, bool vip, std::function<void()> done) {
    if (count <= 0) return;
    if (vip) count *= GameConfig::vipMultiplier;
    count += static_cast<int>(std::ceil(bonusRate * static_cast<float>(count)));
    float wait = count > Constants::kSmallPayment ? 0.f : Constants::kWaitSmall;
    float duration = static_cast<float>(count) * wait + Constants::kFlight;
    platform::Handle<MoneyHub> self(this);
    platform::Tweens::DelayedCall(*this, duration, [self, count, done = std::move(done)] {
        MoneyHub* hub = self.get();
        if (!hub) return;
        hub->billCount += count;
        hub->AddSaved(count * GameConfig::moneyPerBill);
        if (done) done();
    }, false);
}

}  // namespace game
