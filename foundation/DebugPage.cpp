#include "foundation/DebugPage.h"

#include "foundation/EventManager.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/GameMoneyManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace game {

void DebugPage::SetShown(const platform::Handle<platform::GameObject>& group, bool shown) {
    if (platform::GameObject* go = group.get()) go->SetActive(shown);
}

void DebugPage::OnCreate() { SetShown(infoGroup, false); }

void DebugPage::OnFrame() {
    smoothDeltaTime += (platform::Time::unscaledDeltaTime() - smoothDeltaTime) * Constants::kSmoothing;
}

void DebugPage::Init(bool cheats) { SetShown(cheatGroup, cheats); }

void DebugPage::ShowErrorInfo(const std::string& text, const std::string& stackTrace) {
    if (platform::Text* label = logTxt.get()) label->text = text + "\n" + stackTrace;
    ShowInfo(true);
}

void DebugPage::ShowInfo(bool show) {
    SetShown(infoPop, show);
    SetShown(infoGroup, true);
}

void DebugPage::ShowErrorRestart() { RestartGame(); }

void DebugPage::RestartGame() {
    GAMEManager* registry = GAMEManager::Instance();
    if (registry) {
        // Error handling goes off first: an error logged by the steps below
        // must not start a second restart inside this one.
        savedDebugType = registry->DebugType;
        registry->DebugType = GAMEManager::Constants::kDebugOff;
    }
    ForgetBills();
    if (EventManager* bus = EventManager::Instance()) bus->Destroy();
    if (registry) registry->Clear();
    LoadRestartScene();
    SetShown(infoGroup, false);
}

// Only bills that exist are forgotten; making a bill manager here would
// only report its missing template.
void DebugPage::ForgetBills() {
    if (GameMoneyManager* bills = GameMoneyManager::Existing()) bills->Destroy();
}

void DebugPage::LoadRestartScene() {
    GameLoading* loader = GameLoading::Instance();
    if (!loader) {
        platform::Log::Warning("DebugPage: no GameLoading; the restart cannot load its scene");
        return;
    }
    platform::Handle<DebugPage> self(this);
    loader->LoadToScene(Constants::kRestartScene, [self] {
        // The page went with the old "Main"; then there is nothing to restore.
        if (DebugPage* page = self.get()) page->RestoreDebugType();
    });
}

void DebugPage::RestoreDebugType() {
    if (GAMEManager* registry = GAMEManager::Instance()) registry->DebugType = savedDebugType;
}

}  // namespace game
