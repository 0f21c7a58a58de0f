#include "content/scenes/MainSceneContent.h"

#include "content/bus/JourneyObjects.h"
#include "content/park/ParkObjects.h"
#include "content/ui/BalloonPanel.h"
#include "content/ui/BusSelectionWindow.h"
#include "content/ui/EconomyHud.h"
#include "content/ui/HudLabels.h"
#include "foundation/GAMEManager.h"
#include "foundation/FoundationNames.h"
#include "foundation/MainScene.h"
#include "hud/SwithplayBusGroup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

// The shipped scene: no cheats, no error handling.
DebugSettings& Settings() {
    static DebugSettings settings;
    return settings;
}

}  // namespace

void SetDebugSettings(const DebugSettings& settings) { Settings() = settings; }
DebugSettings GetDebugSettings() { return Settings(); }

void BuildMainScene() {
    // The registry comes first so it is created before anything registers with it.
    auto* registry = platform::GameObject::Create("GAMEManager")->AddComponent<game::GAMEManager>();
    registry->CheatEnable = Settings().cheatEnable;
    registry->DebugType = Settings().debugType;

    auto* ui = platform::GameObject::Create(game::FoundationNames::kPanelRoot);
    ui->AddComponent<platform::Canvas>();
    ui->AddComponent<game::MainScene>();
    BuildHudLabels(ui->transform());
    BuildEconomyHud(ui->transform());
    BuildBalloonPanel(ui->transform());
    bus::BuildJourneyObjects();
    park::BuildParkObjects();
    // Last under the panel root: drawn over the HUD it is opened from.
    ui->GetComponent<game::MainScene>()->swithplayBusGroup = BuildBusSelectionWindow(ui->transform());
}

}  // namespace content
