#pragma once
// The level builder: turns the profile's level into a playable bus journey
// and tears it down again. It places the level's road on the map position,
// puts the bus on the road's path line and the bus camera on the bus, fills
// every check point with waiting passengers from the pool, and opens the
// journey HUD and music. It also replaces the bus, spawns the emoji effects,
// switches over to the park, and owns the journey music source.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bus_journey/PhizType.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/render/LineRenderer.h"

namespace game {

class Bus;
class Camera_Bus;
class ColliderLogic;
class PeopleControl;

class BusManager : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr int kFirstLevelEntry = 1;   // levels 1 and below
        static constexpr int kFirstCycledLevel = 2;  // from here the levels cycle
        static constexpr int kCycleFirstEntry = 2;
        static constexpr int kCycleLength = 21;
        static constexpr int kMinPassengers = 8;    // per check point, both ends included
        static constexpr int kMaxPassengers = 11;
        static constexpr float kScatterMinX = -2.f, kScatterMaxX = 0.f;
        static constexpr float kScatterY = 0.f;
        static constexpr float kScatterMinZ = -2.f, kScatterMaxZ = 2.f;
        static constexpr int kFirstPassengerTemplate = 1;  // both ends included
        static constexpr int kLastPassengerTemplate = 22;
        static constexpr int kReplacementPointsBack = 10;
        static constexpr float kReplacementDelay = 4.f;
        static constexpr float kEmojiLifetime = 3.f;
        static constexpr float kYawnScale = 2.f;
        static constexpr int kFallbackBusModel = 0;
    };

    // Road template ids by level entry, entry 1 first.
    static constexpr std::array<int, 22> kRoadOrder{21, 10, 13, 5, 2, 17, 20, 11, 19, 3, 1,
                                                    14, 9, 7, 18, 6, 21, 15, 8, 12, 4, 16};

    // Scene settings.
    std::shared_ptr<platform::AnimatorController> newController;  // given to every waiting passenger
    platform::Handle<platform::GameObject> mapCreatePos;           // the road's finish is put here

    platform::Handle<platform::AudioSource> audioSource;  // the journey music, on this object
    std::map<PhizType, std::shared_ptr<platform::Prefab>> phiz;
    bool isInitialized = false;
    platform::RoutineHandle newBusRoutine;  // the pending crash replacement
    std::vector<int> roadOrder{kRoadOrder.begin(), kRoadOrder.end()};

    int Level() const;
    void Level(int value);
    int busModel() const;
    void busModel(int value);
    Camera_Bus* CameraBus() const;
    platform::GameObject* currentBus() const { return currentBus_.get(); }
    platform::GameObject* currentLine() const { return currentLine_.get(); }

    void OnCreate() override;

    // Builds the level of the profile's level. The previous one must be gone.
    void CreatScene();
    // Replaces the bus at once by a fresh one on that path point; none without a level.
    platform::GameObject* CreateNewBusNow(int pointIndex);
    // A crash: a fresh bus 10 points back after a pause; the trap (if any) goes then.
    void CreateNewBus(int crashPoint, platform::GameObject* trap);
    platform::Routine CreateNewBustor(int pointIndex, platform::Handle<platform::GameObject> trap);
    void CreatePhiz(PhizType type, platform::Transform* parent, const platform::Vector3& position);
    void OpenOrCloseAudioSource(bool on);
    void RemoveScene();
    void ToggleSceneToPark();

    // The road template id a level plays.
    int RoadIdForLevel(int level) const;
    // A passenger from the pool, reset to wait: mark hidden, ragdoll held,
    // not boarded, animator restarted. Still inactive and unplaced.
    PeopleControl* TakeWaitingPassenger();
    // The pool's factory: a fresh passenger of a random template.
    platform::Transform* CreatePassengerInstance();

private:
    void InitializeOnce();
    void PlaceRoad();
    void PlaceBus(int pointIndex);
    std::shared_ptr<platform::Prefab> BusTemplate() const;
    platform::GameObject* CheckPointContainer() const;
    void FillCheckPoints(platform::GameObject& container);
    void FillCheckPoint(platform::Transform& checkPoint);
    void OpenJourneyHud();
    platform::LineRenderer* RoadLine() const;
    platform::Routine DestroyEmojiLater(platform::Handle<platform::GameObject> effect);
    static void HoldRagdoll(platform::GameObject& passenger);
    void ResetAnimator(platform::GameObject& passenger) const;
    static platform::GameObject* MainCamera();

    platform::Handle<platform::GameObject> currentLine_;
    platform::Handle<platform::GameObject> currentBus_;
};

}  // namespace game
