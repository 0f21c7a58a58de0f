#pragma once
// The developer overlay the registry creates under itself: cheat buttons,
// the error panel and the restart on error. The frame-rate label, the cheat
// buttons' actions and the screenshot key come with the rest of the page.
#include <string>

#include "foundation/FoundationNames.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

class DebugPage : public platform::Component {
public:
    struct Constants {
        static constexpr float kSmoothing = 0.1f;
        static constexpr const char* kRestartScene = SceneNames::kInit;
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

    void Init(bool cheats);
    void ShowErrorInfo(const std::string& text, const std::string& stackTrace);
    void ShowInfo(bool show);
    void ShowErrorRestart();
    void RestartGame();
    void RestoreDebugType();

private:
    void ForgetBills();
    void LoadRestartScene();
    static void SetShown(const platform::Handle<platform::GameObject>& group, bool shown);
};

}  // namespace game
