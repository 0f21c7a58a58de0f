#include "content/scenes/StartScene.h"

#include "ads/AdsContr.h"
#include "ads/GameInit.h"
#include "content/Tree.h"
#include "content/ui/TitleCard.h"
#include "ads/ThreadedCallbackManager.h"
#include "ads/ZorbAnalyticsManager.h"
#include "content/ui/CountDownWidget.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace content {

void BuildStartScene() {
    platform::GameObject::Create("GameInit")->AddComponent<game::GameInit>();
    // The app-open protection time is seconds long: show that the game is alive.
    platform::GameObject* canvas = platform::GameObject::Create("StartUpCanvas");
    canvas->AddComponent<platform::Canvas>();
    AddSkyBackground(canvas->transform());
    AddEmblem(canvas->transform(), TitleCardLayout::kEmblemY);
    AddTitle(canvas->transform(), TitleCardLayout::kTitleY);
    AddSpinner(canvas->transform(), TitleCardLayout::kSpinnerY);
    // The dispatcher before the controller, so no handler ever waits for one.
    platform::GameObject::Create("ThreadedCallbackManager")->AddComponent<game::ThreadedCallbackManager>();
    platform::GameObject::Create("ZorbAnalyticsManager")->AddComponent<game::Zorb::ZorbAnalyticsManager>();
    // The controller finds the widget at its start step, so both are here from the beginning.
    ui::BuildCountDown();
    platform::GameObject::Create("AdsContr")->AddComponent<game::AdsContr>();
}

}  // namespace content
