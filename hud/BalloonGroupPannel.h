#pragma once
// The balloon panel over the park: a button layer (start the pumping game, or
// extra balloons for a rewarded ad), a game layer (the fill bar and a tip) and
// an end layer (extra balloons for an ad, or leave). It decides nothing about
// the game: its buttons post the events the balloon store listens to, and it
// shows what the store tells it through the panel root.
#include "foundation/GameConfig.h"
#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class BalloonGroupPannel : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kTipDelay = 0.5f;  // unscaled
        static constexpr float kRewardVolume = 1.f;
        static constexpr float kEmpty = 0.f, kFull = 1.f;
    };
    struct Names {
        static constexpr const char* kTipCall = "ShowGameTip";
        static constexpr const char* kRewardPrefix = "+";  // "+{0}"
        // The scene's buttons bound to ClickPlayBalloonBtn and Quit, by the
        // names content gives them and the autoplay taps.
        static constexpr const char* kPlayButton = "playBtn";
        static constexpr const char* kQuitButton = "quitBtn";
    };

    // Scene references.
    platform::Handle<platform::Text> _adtxt1;
    platform::Handle<platform::Text> _adtxt2;
    platform::Handle<platform::Image> imgbar;
    platform::Handle<platform::GameObject> gameLayer;
    platform::Handle<platform::GameObject> btnLayer;
    platform::Handle<platform::GameObject> endLayer;
    platform::Handle<platform::GameObject> gameTip;
    platform::Handle<platform::Button> adBtn;
    platform::Handle<platform::Button> endGameAdBtn;

    float fillSpeed = 1.f;  // bar units per second
    int rewardCount = GameConfig::adBalloonCount;
    int fillMax = GameConfig::balloonCapacity;

    // Labels, and hidden whatever state the scene saved it in (unless this
    // creation is its first showing).
    void OnCreate() override;

    // Called through the panel root for the balloon store.
    void ShowBalloon();
    void HideBalloon();
    void PlayBalloon(int n);
    void Fill(int n);
    void ShowEnd();

    // Button handlers.
    void ClickPlayBalloonBtn();
    void ClickAdBalloonBtn();
    void Quit();

    void OnBalloonAdRewarded();
    // The bar's share for n balloons, in [0, 1].
    float FillFor(int n) const;

private:
    void SetLabels();
    void StartBalloonGame();
    void ShowGameTip();
    void Post(GameEventType id);
    static void Show(const platform::Handle<platform::GameObject>& layer, bool shown);
    static void SetReady(const platform::Handle<platform::Button>& button);

    platform::Tween fillTween_;
    bool opening_ = false;
};

}  // namespace game
