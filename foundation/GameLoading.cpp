/*
 * Runs a scene change behind a loading page with a progress bar. LoadToScene shows the page and
 * queues StartLoading, which begins the asynchronous load. OnFrame then moves the bar and, once it
 * is full, queues FinishLoading, which switches the music, hides the page and runs the caller's
 * action. isLoading, loadOperation and the progress fields carry the state between these steps.
 * The page or its bar may be missing; progress is still counted without them.
 */
#include "foundation/GameLoading.h"

#include <algorithm>

#include "foundation/GAMEManager.h"
#include "foundation/NewProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace game {

void GameLoading::OnCreate() {
    auto prefab = platform::Resources::LoadPrefab(Constants::kPagePath);
    if (!prefab) {
        platform::Log::Warning(std::string("GameLoading: no template at ") + Constants::kPagePath);
    } else if (platform::GameObject* page = platform::Instantiate(prefab, &transform())) {
        page->SetName(Constants::kPageName);
        loadingPage = page;
        platform::Transform* bar = page->transform().Find(Constants::kBarPath);
        progressBar = bar ? bar->gameObject()->GetComponent<platform::Image>() : nullptr;
        if (!progressBar) platform::Log::Warning(std::string("GameLoading: the page has no image at ") + Constants::kBarPath);
    }
    // Comes after the page is made, so a bar found above starts empty whatever its template holds.
    ResetProgress();
}

void GameLoading::ResetProgress() {
    if (platform::Image* bar = progressBar.get()) bar->SetFillAmount(0.f);
    shownProgress = 0.f;
    timedProgress = 0.f;
}

void GameLoading::ShowPage(bool shown) {
    if (platform::GameObject* page = loadingPage.get()) page->SetActive(shown);
    platform::Log::Info(shown ? "loading page shown" : "loading page hidden");
}

void GameLoading::LoadToScene(const std::string& name, std::function<void()> loaded) {
    ResetProgress();
    sceneName = name;
    ShowPage(true);
    isLoading = true;
    onLoaded = std::move(loaded);
    // Steps of an earlier call must not run too: that would load its scene
    // twice or run the new action twice.
    CancelInvoke(kStartStep);
    CancelInvoke(kFinishStep);
    Invoke(kStartStep, [this] { StartLoading(); }, Constants::kStartDelay);
}

void GameLoading::StartLoading() {
    if (sceneName.empty()) return;
    loadOperation = platform::SceneManager::LoadSceneAsync(sceneName);
    if (!loadOperation) platform::Log::Warning("GameLoading: scene '" + sceneName + "' cannot be loaded");
}

void GameLoading::OnFrame() {
    if (!isLoading || !loadOperation) return;
    timedProgress += platform::Time::deltaTime() / progressDuration;
    // The slowest of elapsed time, real load and per-frame step decides. With shownProgress at
    // 0.30 and a progressStep of 0.05, c is at most 0.35 even if the scene is ready.
    float c = std::min({timedProgress, loadOperation->progress(), shownProgress + progressStep});
    shownProgress = c;
    if (platform::Image* bar = progressBar.get(); bar && c > bar->fillAmount()) bar->SetFillAmount(c);
    if (c >= Constants::kFull) {
        // Cleared here so that later frames return early and FinishLoading is queued once per
        // load.
        isLoading = false;
        Invoke(kFinishStep, [this] { FinishLoading(); }, Constants::kFinishDelay);
    }
}

void GameLoading::FinishLoading() {
    PlayInitMusic();
    // Hidden before the action runs: an action that calls LoadToScene shows the page again, and
    // hiding it afterwards would take it from the new load.
    ShowPage(false);
    if (onLoaded) {
        // LoadToScene replaces onLoaded, so the copy keeps the running action alive.
        std::function<void()> action = onLoaded;  // the action may start a new load
        action();
    }
}

void GameLoading::PlayInitMusic() {
    // Only a registry that exists: one made here would outlive the scene and
    // shadow the registry of the next "Main".
    GAMEManager* registry = GAMEManager::Existing();
    NewProfile* profile = NewProfile::Instance();
    if (!registry || !profile) {
        platform::Log::Warning("GameLoading: no registry or profile; the start music is not switched");
        return;
    }
    // Without a park only the music switch is lost; FinishLoading still hides the page and runs
    // the action.
    if (!registry->PlayParkInitMusic(profile->InPark())) {
        platform::Log::Warning("GameLoading: no park registered; the start music is not switched");
    }
}

}  // namespace game
