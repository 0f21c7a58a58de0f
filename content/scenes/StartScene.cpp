#include "content/scenes/StartScene.h"

#include "ads/GameInit.h"
#include "content/Tree.h"
#include "content/ui/TitleCard.h"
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
}

}  // namespace content
