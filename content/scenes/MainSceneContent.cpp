#include "content/scenes/MainSceneContent.h"

#include "content/bus/JourneyObjects.h"
#include "content/park/ParkObjects.h"
#include "content/ui/BalloonPanel.h"
#include "content/ui/EconomyHud.h"
#include "content/ui/HudLabels.h"
#include "foundation/GAMEManager.h"
#include "foundation/FoundationNames.h"
#include "foundation/MainScene.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

struct MainSceneSettings {
    static constexpr bool kCheatEnable = false;
    static constexpr int kDebugType = 0;
};

}  // namespace

void BuildMainScene() {
    // The registry comes first so it is created before anything registers with it.
    auto* registry = platform::GameObject::Create("GAMEManager")->AddComponent<game::GAMEManager>();
    registry->CheatEnable = MainSceneSettings::kCheatEnable;
    registry->DebugType = MainSceneSettings::kDebugType;

    auto* ui = platform::GameObject::Create(game::FoundationNames::kPanelRoot);
    ui->AddComponent<platform::Canvas>();
    ui->AddComponent<game::MainScene>();
    BuildHudLabels(ui->transform());
    BuildEconomyHud(ui->transform());
    BuildBalloonPanel(ui->transform());
    bus::BuildJourneyObjects();
    park::BuildParkObjects();
}

}  // namespace content
