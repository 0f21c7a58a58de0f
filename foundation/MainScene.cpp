#include "foundation/MainScene.h"

#include "foundation/GAMEManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void MainScene::OnCreate() {
    GAMEManager* registry = GAMEManager::Instance();
    if (!registry) {
        platform::Log::Warning("MainScene: no GAMEManager to register with");
        return;
    }
    registry->UI(this);
}

// Whatever state the scene saved them in, the pop-ups start hidden.
void MainScene::OnStart() {
    Hide(staffBuyPop.component());
    Hide(moneyPop.component());
    Hide(vipuiPop.component());
}

void MainScene::Hide(platform::Component* pop) {
    if (pop) pop->gameObject()->SetActive(false);
}

}  // namespace game
