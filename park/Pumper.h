#pragma once
// The pump beside the balloon store: the player drags a finger up and down
// to move its handle, and every upward movement blows air into the balloon on
// the pump. Input is read only between Init (after a short pause) and Hide,
// and not while a full balloon is being racked.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

namespace game {

class Balloon;
class BalloonStore;

class Pumper : public platform::Component {
public:
    struct Constants {
        static constexpr float kStartDelay = 0.5f;      // unscaled, after Init
        static constexpr float kHandlePerPixel = 0.002f;
        static constexpr float kStickMaxY = 0.f;
        static constexpr float kHandleX = 0.f, kHandleZ = 0.f;
        static constexpr int kTouch = 0;
        static constexpr float kPushVolume = 1.f;
    };
    struct Names {
        static constexpr const char* kStartCall = "StartPumping";
    };

    // Scene references.
    platform::Handle<platform::GameObject> stickBody;
    platform::Handle<platform::GameObject> outputNode;

    bool pumping = false;
    float stickMinY = -1.f;
    bool pushPlayed = false;
    std::shared_ptr<platform::Prefab> balloonTemplate;
    platform::Handle<Balloon> currentBalloon;
    platform::Handle<BalloonStore> store;

    void SetBalloon(std::shared_ptr<platform::Prefab> balloon, BalloonStore* owner);
    // Shows the pump with a new balloon on it; input after the pause.
    void Init();
    // The next balloon on, input at once.
    void ContinueGame();
    // A balloon not yet full is lost; no input until the next Init.
    void Hide();

    void OnFrame() override;

private:
    void PutBalloonOn();
    void Push(float handleY);
    void OnBalloonFull();
};

}  // namespace game
