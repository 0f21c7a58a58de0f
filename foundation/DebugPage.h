#pragma once
// The developer overlay the registry creates under itself: the frame-rate
// label and the cheat buttons while the registry's cheats are on, the error
// panel and the restart on error.
#include <string>

#include "foundation/FoundationNames.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace game {

class DebugPage : public platform::Component {
public:
    struct Constants {
        static constexpr float kSmoothing = 0.1f;
        static constexpr const char* kRestartScene = SceneNames::kInit;
        // The frame-rate label's rect in a top-left-origin screen of w x h:
        // x kLabelLeft, y kLabelTopFactor * h - kLabelLeft, width w - kLabelInset, height h - kLabelLeft.
        static constexpr float kLabelLeft = 50.f;
        static constexpr float kLabelInset = 100.f;
        static constexpr float kLabelTopFactor = 0.98f;
        static constexpr int kFontPerHundred = 2;  // font size per 100 pixels of screen height
        static constexpr platform::Color kLabelColor{1.f, 0.f, 0.f, 1.f};
        static constexpr const char* kLabelPrefix = "    fps: ";
        static constexpr int kCashAmount = 5000;
        static constexpr int kLowestLevel = 1;
    };

    // Page settings, set by the template.
    platform::Handle<platform::GameObject> cheatGroup;
    platform::Handle<platform::GameObject> infoGroup;
    platform::Handle<platform::GameObject> infoPop;
    platform::Handle<platform::Text> logTxt;

    float smoothDeltaTime = 0.f;
    int savedDebugType = 0;

    void OnCreate() override;
    void OnFrame() override;
    // The frame-rate label, while the registry's cheats are on.
    void OnGUI() override;

    void Init(bool cheats);
    void ShowErrorInfo(const std::string& text, const std::string& stackTrace);
    void ShowInfo(bool show);
    void ShowErrorRestart();
    void RestartGame();
    void RestoreDebugType();

    // The cheat buttons.
    void ClickCash();
    void ClickNext();
    void ClickPreview();

    // 1 / smoothed frame time, rounded (at most the int range); 0 before any
    // frame time is known.
    static int FramesPerSecond(float smoothedFrameTime);
    // The label's text: "    fps: 60".
    static std::string FrameRateText(float smoothedFrameTime);

private:
    void ForgetBills();
    void LoadRestartScene();
    static void SetShown(const platform::Handle<platform::GameObject>& group, bool shown);
};

}  // namespace game
