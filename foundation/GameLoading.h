#pragma once
// The scene loader: shows the loading page, loads a scene in the background
// and hides the page again once its bar has filled. The bar shows the smaller
// of a timed progress and the real one, grows at most one step a frame and
// never moves back, so the page stays at least 0.2 + 1 + 0.5 s.
#include <functional>
#include <memory>
#include <string>

#include "foundation/FoundationNames.h"
#include "foundation/GameSingleton.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace game {

class GameLoading : public GameSingleton<GameLoading> {
public:
    static constexpr const char* kTypeName = "GameLoading";

    struct Constants {
        static constexpr const char* kPagePath = FoundationNames::kLoadingPage;
        static constexpr const char* kPageName = "GameLoading";
        static constexpr const char* kBarPath = FoundationNames::kLoadingBar;
        static constexpr float kProgressDuration = 1.0f;
        static constexpr float kProgressStep = 0.02f;
        static constexpr float kStartDelay = 0.2f;
        static constexpr float kFinishDelay = 0.5f;
        static constexpr float kFull = 1.0f;
    };
    // Names of the two delayed steps.
    static constexpr const char* kStartStep = "StartLoading";
    static constexpr const char* kFinishStep = "FinishLoading";

    platform::Handle<platform::GameObject> loadingPage;
    platform::Handle<platform::Image> progressBar;
    std::shared_ptr<platform::AsyncOperation> loadOperation;
    bool isLoading = false;
    std::string sceneName;
    float progressDuration = Constants::kProgressDuration;
    float progressStep = Constants::kProgressStep;
    float shownProgress = 0.f;
    float timedProgress = 0.f;
    std::function<void()> onLoaded;

    void OnCreate() override;
    void OnFrame() override;

    // Shows the page, loads the scene (replacing the current one) and calls
    // onLoaded, if given, once the page is hidden again. A new call replaces
    // the scene and the action of one still pending.
    void LoadToScene(const std::string& name, std::function<void()> loaded);

private:
    void ResetProgress();
    void ShowPage(bool shown);
    void StartLoading();
    void FinishLoading();
    void PlayInitMusic();
};

}  // namespace game
