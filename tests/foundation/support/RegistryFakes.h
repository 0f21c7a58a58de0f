#pragma once
// Stand-ins for the components of later subsystems that register with the
// scene registry or sit in the panel root; only what foundation itself calls.
#include <vector>

#include "platform/core/Component.h"

namespace game {

class Player : public platform::Component {
public:
    std::vector<int> added;  // every AddMoney argument
    void AddMoney(int money) { added.push_back(money); }
};
class CameraCanival : public platform::Component {};
class BusManager : public platform::Component {};

class StaffBuyPop : public platform::Component {};
class MoneyPop : public platform::Component {};
class VIPUIPop : public platform::Component {};

class Park : public platform::Component {
public:
    std::vector<bool> initMusic;  // every PlayInitMusic argument
    void PlayInitMusic(bool park) { initMusic.push_back(park); }
};

}  // namespace game
