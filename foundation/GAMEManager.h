#pragma once
// The scene registry of "Main": the scene's main components register here as
// they are created, other code reaches them here, and the registration that
// completes the set posts "OnGameStart". It also routes logged errors to the
// debug page and owns the VIP preview's render texture.
//
// Unlike the other managers, a destroyed registry comes back: the next
// request finds the one of a reloaded "Main" (or makes one).
#include <functional>
#include <memory>
#include <string>

#include "foundation/DebugPage.h"
#include "foundation/FoundationNames.h"
#include "foundation/GameSingleton.h"
#include "foundation/ComponentLink.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/ui/RenderTexture.h"

namespace game {

// Registered kinds, defined by the subsystems above this one.
class Player;
class CameraCanival;
class MainScene;
class Park;
class BusManager;
class ObjectPoolManager;

class GAMEManager : public GameSingleton<GAMEManager> {
public:
    static constexpr const char* kTypeName = "GAMEManager";

    struct Constants {
        static constexpr int kFacilitiesForStart = 14;
        static constexpr int kVipTextureSize = 384;
        static constexpr int kVipDepthBits = 24;
        static constexpr int kDebugOff = 0;
        static constexpr int kDebugShowError = 1;
        static constexpr int kDebugRestart = 2;
        static constexpr const char* kDebugPagePath = FoundationNames::kDebugPage;
        static constexpr const char* kDebugPageName = "Debug";
    };

    platform::Vector3 PlayerInitPosition{0.f};
    std::shared_ptr<platform::RenderTexture> VipRT;
    bool CheatEnable = false;  // scene setting
    int DebugType = 0;         // scene setting: 0 off, 1 show the error, 2 restart
    platform::Handle<DebugPage> debugPage;

    void OnCreate() override;
    void OnDestroy() override;  // leaves the request free to find or make a new one

    // Properties: the getter and the setter share the name; every set runs the start check.
    game::Player* Player() const { return player_.get(); }
    template <class P>
    void Player(P* player) {
        player_.Set(player);
        playerMoney_ = BindCall(player, &P::AddMoney);
        RunStartCheck();
    }
    game::CameraCanival* CameraPark() const { return cameraPark_.get(); }
    template <class C>
    void CameraPark(C* camera) {
        cameraPark_.Set(camera);
        RunStartCheck();
    }
    game::MainScene* UI() const { return ui_.get(); }
    template <class U>
    void UI(U* ui) {
        ui_.Set(ui);
        RunStartCheck();
    }
    game::Park* Park() const { return park_.get(); }
    template <class P>
    void Park(P* park) {
        park_.Set(park);
        parkMusic_ = BindCall(park, &P::PlayInitMusic);
        RunStartCheck();
    }
    game::BusManager* BusManager() const { return busManager_.get(); }
    template <class B>
    void BusManager(B* builder) {
        busManager_.Set(builder);
        RunStartCheck();
    }
    game::ObjectPoolManager* ObjectPoolManager() const { return objectPoolManager_.get(); }
    template <class O>
    void ObjectPoolManager(O* pools) {
        objectPoolManager_.Set(pools);
        RunStartCheck();
    }
    int FacilityCount() const { return facilityCount_; }
    void FacilityCount(int count);

    // Empties the registry, one entry at a time (debug restart).
    void Clear();

    // The registered park's PlayInitMusic; false, and nothing called, without a park.
    bool PlayParkInitMusic(bool inPark) const;
    // The registered player character's AddMoney; false, and nothing called, without one.
    bool AddPlayerMoney(int money) const;

    // The log notification: errors and exceptions go to the debug page as DebugType says.
    void HandleLog(const std::string& text, const std::string& stackTrace, platform::LogType type);

private:
    void RunStartCheck();
    bool AllRegistered() const;
    void HookLog();
    void CreateDebugPage();
    void CreateVipTexture();

    // A call on a registered component, bound where its type is complete (the
    // one place that knows it); it does nothing once the component is gone.
    template <class T, class Arg>
    static std::function<void(Arg)> BindCall(T* target, void (T::*call)(Arg)) {
        if (!target) return nullptr;
        platform::Handle<platform::Component> alive(target);
        return [alive, target, call](Arg value) {
            if (alive.get()) (target->*call)(value);
        };
    }

    ComponentLink<game::Player> player_;
    ComponentLink<game::CameraCanival> cameraPark_;
    ComponentLink<game::MainScene> ui_;
    ComponentLink<game::Park> park_;
    ComponentLink<game::BusManager> busManager_;
    ComponentLink<game::ObjectPoolManager> objectPoolManager_;
    int facilityCount_ = 0;
    std::function<void(bool)> parkMusic_;
    std::function<void(int)> playerMoney_;
    int logHook_ = 0;
};

}  // namespace game
