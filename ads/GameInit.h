#pragma once
// The first scene's start-up: initialises analytics, sets the frame rate,
// loads the second scene in the background and switches to it once the load
// is ready and the app-open protection time has passed, then asks for ads.
//
// It lives with the ads code because it is the one start-up step that needs
// both the foundation and the ads controller; the ads library links the
// foundation, so the foundation cannot call the ads itself.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace game {

class GameInit : public platform::Component {
public:
    struct Constants {
        static constexpr float kDefaultProtectionTime = 5.0f;
        static constexpr int kTargetFrameRate = 60;
        static constexpr int kNextSceneIndex = 1;
        // A held load reports exactly this single-precision value when ready.
        static constexpr float kReadyProgress = 0.9f;
    };
    static constexpr const char* kDestroyAdCall = "DestroyAd";

    float protectionTime = Constants::kDefaultProtectionTime;  // seconds
    bool canActivate = false;

    void OnCreate() override;
    void OnStart() override;

    void DestroyAd();
    void LoadNext();

private:
    void ReadProtectionTime();
    platform::Routine LoadNextScene();
    static void RequestAds();
};

}  // namespace game
