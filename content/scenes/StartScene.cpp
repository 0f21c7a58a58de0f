#include "content/scenes/StartScene.h"

#include "ads/AdsContr.h"
#include "ads/GameInit.h"
#include "ads/ThreadedCallbackManager.h"
#include "ads/ZorbAnalyticsManager.h"
#include "content/ui/CountDownWidget.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildStartScene() {
    platform::GameObject::Create("GameInit")->AddComponent<game::GameInit>();
    // The dispatcher before the controller, so no handler ever waits for one.
    platform::GameObject::Create("ThreadedCallbackManager")->AddComponent<game::ThreadedCallbackManager>();
    platform::GameObject::Create("ZorbAnalyticsManager")->AddComponent<game::Zorb::ZorbAnalyticsManager>();
    // The controller finds the widget at its start step, so both are here from the beginning.
    ui::BuildCountDown();
    platform::GameObject::Create("AdsContr")->AddComponent<game::AdsContr>();
}

}  // namespace content
