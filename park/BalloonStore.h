#pragma once
// The balloon store (facility 3): a rack of balloons that every visitor who
// passes its queue takes one from. The player fills the rack in a pumping
// mini-game at the counter, offered through the balloon panel while the rack
// is below capacity; a rewarded ad in the panel adds patterned balloons. The
// saved count follows every rack change and rebuilds the rack at the start.
#include <any>
#include <memory>
#include <vector>

#include "foundation/EventSubscription.h"
#include "foundation/GameConfig.h"
#include "park/FacilityPlay.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

namespace game {

class Balloon;
class Pumper;
class SlotPath;

class BalloonStore : public FacilityPlay {
public:
    struct Constants {
        static constexpr platform::Vector3 kRackMin{-1.2f, 0.85f, -0.48f};
        static constexpr platform::Vector3 kRackMax{0.9f, 1.76f, 1.1f};
        static constexpr platform::Vector3 kTilt{90.f, 0.f, 0.f};
        static constexpr float kFlightSeconds = 0.5f;
        static constexpr bool kGrantPattern = true;
        static constexpr int kHandedOut = 0;  // the oldest balloon goes
        // A count beyond this only comes from a damaged profile; the rack
        // is rebuilt to it and the count follows.
        static constexpr int kRebuildMax = 500;
    };

    // Scene settings.
    std::shared_ptr<platform::Prefab> balloonPrefab;
    platform::Handle<platform::GameObject> balloonNode;
    platform::Handle<platform::GameObject> cameraNode;
    platform::Handle<Pumper> pumper;
    platform::Handle<SlotPath> balloonPath;

    // Owned by the code.
    int capacity = GameConfig::balloonCapacity;
    std::vector<platform::Handle<Balloon>> rack;

    void InitFacility() override;
    void CheckStore() override;
    void UnCheckStore() override;
    bool CheckAllow() override;
    void GiveItem(Tourist* visitor) override;

    // The pump's balloon is full: onto the rack.
    void GetFullBalloon(Balloon* balloon);
    void SpawnRackBalloons(int count, bool pattern);

    // Live balloons on the rack.
    int RackSize();
    bool playing() const { return playing_; }

    static platform::Vector3 RandomRackPosition();
    static platform::Quaternion RackRotation(const platform::Vector3& p);

private:
    void OnBalloonAdd(GameEventType id, platform::Component* sender, const std::any& payload);
    void OnPlayBalloonGame(GameEventType id, platform::Component* sender, const std::any& payload);
    void OnEndBalloonGame(GameEventType id, platform::Component* sender, const std::any& payload);
    // Serves again every waiting head at a queue with a checker, on any of
    // the store's queues; serving flags stay as they are.
    void RetryStoreQueues();

    EventSubscription balloonAdd_, playGame_, endGame_;
    bool playing_ = false;
    bool quietServe_ = false;  // the serve after the game's end offers nothing
};

}  // namespace game
