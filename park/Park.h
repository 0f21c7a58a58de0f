#pragma once
// The theme park's coordinator. At game start it rebuilds the visitors from
// the profile and sets the scene up for the park or for a bus level; while the
// park runs it turns arriving passengers into visitors, chooses where each
// visitor goes next, calls free visitors into queues whose tail has freed,
// brings the VIP guest in, schedules the money box and switches the music;
// when the player leaves it sends the free visitors home.
#include <any>
#include <memory>
#include <vector>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class Tourist;
class SlotPath;
class Joker;
class MoneyHub;
class MoneyBox;

class Park : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr int kFirstVisitor = 1;
        static constexpr int kTemplateFirst = 1, kTemplateEnd = 24;  // "Prefabs/PeoPleBus/1".."23"
        static constexpr int kRestoredWaitingMax = 20;
        static constexpr int kGatePayment = 1;
        static constexpr float kLeaveAfterBalloon = 0.2f;
        static constexpr float kLeaveAfterRide = 0.5f;
        static constexpr float kMoneyBoxDelayMin = 20.f, kMoneyBoxDelayMax = 40.f;
        static constexpr float kMusicRestartTime = 0.f;
        static constexpr float kToNormalSeconds = 1.f;
        static constexpr float kToBuildingSeconds = 2.f;
        static constexpr float kUnlockedVolume = 1.f;
    };

    struct Names {
        static constexpr const char* kMoneyBoxCall = "ShowMoneyBoxLater";
        static constexpr const char* kStaffUnlock = "StaffUnlock";
        static constexpr const char* kUnlocked = "unlocked";
    };

    // Scene settings.
    platform::Handle<platform::GameObject> spawnNode;
    platform::Handle<platform::GameObject> moneyNode;
    platform::Handle<platform::GameObject> downNode;
    platform::Handle<SlotPath> playNode;
    platform::Handle<Joker> joker;
    platform::Handle<SlotPath> waitNode;
    platform::Handle<SlotPath> centerNode;
    platform::Handle<SlotPath> leaveNode;
    platform::Handle<MoneyHub> gateMoneyHub;
    std::shared_ptr<platform::AnimatorController> aniControl;
    platform::Handle<MoneyBox> moneyBox;
    platform::Handle<platform::GameObject> moneyBoxNode;
    platform::Handle<platform::GameObject> vipNode;
    platform::Handle<platform::GameObject> vipCarNode;
    std::shared_ptr<platform::AudioMixer> mainMixer;
    std::shared_ptr<platform::AudioMixerSnapshot> audioSnapNormal;
    std::shared_ptr<platform::AudioMixerSnapshot> audioSnapBuilding;

    // Owned by the code.
    std::vector<platform::Handle<SlotPath>> ticketPaths;
    std::vector<platform::Handle<SlotPath>> attractionPaths;
    std::vector<platform::Handle<Tourist>> waitingTourists;
    std::vector<platform::Handle<Tourist>> centerTourists;
    platform::Handle<Tourist> pendingVip;

    void OnCreate() override;

    void BeginPark();
    void EndPark();
    // A passenger has walked off the bus: it becomes a waiting visitor.
    void GetPeople(Tourist* visitor);
    SlotPath* GetNextTarget(int stage, Tourist* visitor);
    void CallToQuene(SlotPath* path);
    void AddPathToPark(SlotPath* path);
    void CreateVIP(int model);
    void MakeVIPIn();
    void ToShowMoney();
    void ShowMoneyBoxLater();
    void ShowMoneyTip();
    // A visitor a full queue turned away goes back to the crowd it came from.
    void ReturnToCrowd(Tourist* visitor, int queueType);
    platform::AudioSource* GetParkAudioSource() const;
    void OpenOrCloseAudioSource(bool on);
    void PlayInitMusic(bool park);
    void SwitchToBuildingAudio();
    void SwitchToNormalAudio();

private:
    void OnGameStart(GameEventType id, platform::Component* sender, const std::any& payload);
    void RestoreVisitors();
    Tourist* SpawnVisitor();
    void StartInPark();
    void StartBusLevel();
    void ShowVipCar();
    void AimVipCamera();
    SlotPath* PickAttraction(Tourist* visitor);
    // The list's visitors still free at its crowd path, nearest to the path first.
    void RebuildFree(std::vector<platform::Handle<Tourist>>& list, const SlotPath* crowd, const SlotPath* toward);
    void SendHome(std::vector<platform::Handle<Tourist>>& list, const SlotPath* crowd, std::vector<Tourist*>& seen);
    void ChangeVisitorCount(int delta);
    void RefreshSounds();

    EventSubscription gameStart_;
    bool started_ = false;
};

}  // namespace game
