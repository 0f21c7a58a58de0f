#pragma once
// The performer in the park centre, as far as the visitors reach it: it is
// placed at the centre, acts during a park visit and counts the tips of the
// visitors who stop to watch. Its walk and payout come later.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class Joker : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    bool acting = false;
    int tips = 0;       // tips since the last payout
    int vipTips = 0;

    void Init(const platform::Vector3& centre, bool act);
    void StartAct() { acting = true; }
    void StopAct() { acting = false; }
    void GetMoney(bool vip);
};

}  // namespace game
