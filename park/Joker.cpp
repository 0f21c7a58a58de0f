#include "park/Joker.h"

#include "platform/core/GameObject.h"

namespace game {

void Joker::Init(const platform::Vector3& centre, bool act) {
    transform().SetPosition(centre);
    acting = act;
}

void Joker::GetMoney(bool vip) {
    ++tips;
    if (vip) ++vipTips;
}

}  // namespace game
