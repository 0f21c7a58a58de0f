/*
 * Acts as the registry where the game's main components are linked, and announces the game start
 * once they are all present and the facility count fits. It also listens to the log and, depending
 * on DebugType, passes errors to the debug page it creates under itself. The log hook and the
 * temporary texture are taken in OnCreate and given back in OnDestroy.
 */
#include "foundation/GAMEManager.h"

#include "foundation/EventManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace game {

void GAMEManager::OnCreate() {
    // The hook comes first, so errors logged while the page is being created already reach
    // HandleLog, which then finds no page and only warns.
    HookLog();
    CreateDebugPage();
    CreateVipTexture();
}

void GAMEManager::OnDestroy() {
    // No quitting mark here: the registry of a reloaded "Main" takes over.
    if (logHook_ != 0) platform::Log::RemoveHook(logHook_);
    logHook_ = 0;
    if (VipRT) platform::RenderTexture::ReleaseTemporary(VipRT);
    VipRT.reset();
}

void GAMEManager::HookLog() {
    // The hook holds a weak handle instead of this, so a call arriving after the registry is freed
    // does nothing.
    platform::Handle<GAMEManager> self(this);
    logHook_ = platform::Log::AddHook([self](const std::string& text, const std::string& stack, platform::LogType type) {
        if (GAMEManager* manager = self.get()) manager->HandleLog(text, stack, type);
    });
}

void GAMEManager::CreateDebugPage() {
    auto prefab = platform::Resources::LoadPrefab(Constants::kDebugPagePath);
    if (!prefab) {
        platform::Log::Warning(std::string("GAMEManager: no template at ") + Constants::kDebugPagePath);
        return;
    }
    platform::GameObject* page = platform::Instantiate(prefab, &transform());
    if (!page) return;
    page->SetName(Constants::kDebugPageName);
    debugPage = page->GetComponent<DebugPage>();
    if (!debugPage) {
        platform::Log::Warning("GAMEManager: the debug page template has no DebugPage");
        return;
    }
    debugPage->Init(CheatEnable);
}

void GAMEManager::CreateVipTexture() {
    VipRT = platform::RenderTexture::GetTemporary(Constants::kVipTextureSize, Constants::kVipTextureSize,
                                                 Constants::kVipDepthBits, platform::RenderTextureFormat::Default);
}

// Runs inside the log notification: it reports with warnings only, which the
// handler itself ignores, so it can never feed itself.
void GAMEManager::HandleLog(const std::string& text, const std::string& stackTrace, platform::LogType type) {
    if (DebugType == Constants::kDebugOff) return;
    if (type != platform::LogType::Error && type != platform::LogType::Exception) return;
    // Other modes leave here, before the page is looked up, so they cause no warning about a
    // missing page.
    if (DebugType != Constants::kDebugShowError && DebugType != Constants::kDebugRestart) return;
    DebugPage* page = debugPage.get();
    if (!page) {
        platform::Log::Warning("GAMEManager: an error arrived but there is no debug page");
        return;
    }
    if (DebugType == Constants::kDebugShowError) {
        page->ShowErrorInfo(text, stackTrace);
    } else {
        page->ShowErrorRestart();
    }
}

void GAMEManager::FacilityCount(int count) {
    facilityCount_ = count;
    RunStartCheck();
}

bool GAMEManager::AllRegistered() const {
    // present() turns false as soon as a component is destroyed, whereas get() still returns it
    // until the end of that frame.
    return player_.present() && cameraPark_.present() && ui_.present() && park_.present() &&
           busManager_.present() && objectPoolManager_.present();
}

void GAMEManager::RunStartCheck() {
    // The count must match exactly; a higher one does not start the game either. No earlier post
    // is remembered, so every check that passes posts again.
    if (!AllRegistered() || facilityCount_ != Constants::kFacilitiesForStart) return;
    EventManager* bus = EventManager::Instance();
    if (!bus) {
        platform::Log::Warning("GAMEManager: no EventManager; OnGameStart is not posted");
        return;
    }
    bus->PostNotifications(GameEventType::OnGameStart, this);
}

void GAMEManager::Clear() {
    // With the player's link gone first, AllRegistered is false for each check below, so clearing
    // never posts OnGameStart.
    player_.Reset();
    playerMoney_ = nullptr;
    RunStartCheck();
    cameraPark_.Reset();
    RunStartCheck();
    ui_.Reset();
    RunStartCheck();
    park_.Reset();
    parkMusic_ = nullptr;
    RunStartCheck();
    busManager_.Reset();
    RunStartCheck();
    objectPoolManager_.Reset();
    RunStartCheck();
    FacilityCount(0);
}

bool GAMEManager::PlayParkInitMusic(bool inPark) const {
    // The callback is stored apart from the link and stays set when the park is destroyed, so the
    // link is tested before calling it. AddPlayerMoney does the same for the player.
    if (!park_.get() || !parkMusic_) return false;
    parkMusic_(inPark);
    return true;
}

bool GAMEManager::AddPlayerMoney(int money) const {
    if (!player_.get() || !playerMoney_) return false;
    playerMoney_(money);
    return true;
}

}  // namespace game
