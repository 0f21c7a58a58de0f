/*
 * Smooths the frame time for an on-screen rate label, runs the cheat buttons, and shows errors or
 * restarts the game. The level cheats change the profile first and then take the same restart path
 * as an error does. That path silences error handling, empties the shared managers and asks the
 * loader for the restart scene, whose callback puts the saved DebugType back.
 */
#include "foundation/DebugPage.h"

#include <cmath>
#include <limits>

#include "foundation/EventManager.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/GameMoneyManager.h"
#include "foundation/NewProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/GUI.h"

namespace game {

// A group that is unset or already freed is skipped, so a template may leave groups out.
void DebugPage::SetShown(const platform::Handle<platform::GameObject>& group, bool shown) {
    if (platform::GameObject* go = group.get()) go->SetActive(shown);
}

void DebugPage::OnCreate() { SetShown(infoGroup, false); }

void DebugPage::OnFrame() {
    // Each frame moves the average a tenth of the way to the newest frame time. It starts from 0,
    // so with steady 0.02 s frames the first value is 0.002 and the label begins near 500 fps
    // before settling towards 50. Unscaled time keeps the rate independent of the game's time
    // scale.
    smoothDeltaTime += (platform::Time::unscaledDeltaTime() - smoothDeltaTime) * Constants::kSmoothing;
}

// The buttons follow the value given here, while OnGUI reads CheatEnable afresh at every call.
void DebugPage::Init(bool cheats) { SetShown(cheatGroup, cheats); }

int DebugPage::FramesPerSecond(float smoothedFrameTime) {
    // No frame time yet (or a frame of no time) reads as 0, never as 1 / 0.
    if (!(smoothedFrameTime > 0.f)) return 0;
    // A frame time of 0.0167 gives 59.88, shown as 60. The limit is tested before rounding, since
    // a tiny frame time could give a rate that no int can hold.
    const double fps = 1.0 / static_cast<double>(smoothedFrameTime);
    constexpr double most = std::numeric_limits<int>::max();
    return fps >= most ? std::numeric_limits<int>::max() : static_cast<int>(std::lround(fps));
}

std::string DebugPage::FrameRateText(float smoothedFrameTime) {
    return Constants::kLabelPrefix + std::to_string(FramesPerSecond(smoothedFrameTime));
}

void DebugPage::OnGUI() {
    GAMEManager* registry = GAMEManager::Existing();
    if (!registry || !registry->CheatEnable) return;
    const int w = platform::Screen::width();
    const int h = platform::Screen::height();
    const float fh = static_cast<float>(h);
    const platform::Rect rect{Constants::kLabelLeft, Constants::kLabelTopFactor * fh - Constants::kLabelLeft,
                              static_cast<float>(w) - Constants::kLabelInset, fh - Constants::kLabelLeft};
    platform::GUIStyle style;
    style.alignment = platform::TextAlignment::UpperRight;
    // Multiplying before dividing keeps precision in integer arithmetic: a height of 1080 gives
    // 2160 / 100 = 21, where dividing first would give 20.
    style.fontSize = h * Constants::kFontPerHundred / 100;
    style.textColor = Constants::kLabelColor;
    platform::GUI::Label(rect, FrameRateText(smoothDeltaTime), style);
}

// The profile's sum saturates at the int range; the character carries only
// what was really credited.
void DebugPage::ClickCash() {
    NewProfile* profile = NewProfile::Instance();
    if (!profile) return;
    // The difference in balance is what counts: 2000 below the int limit, a cheat of 5000 credits
    // 2000, and at the limit nothing goes to the player.
    const int before = profile->Money();
    profile->AddMoney(Constants::kCashAmount);
    const int credited = profile->Money() - before;
    GAMEManager* registry = GAMEManager::Existing();
    if (credited > 0 && registry && !registry->AddPlayerMoney(credited)) {
        platform::Log::Warning("DebugPage: no player to carry the cheat's money");
    }
}

void DebugPage::ClickNext() {
    if (NewProfile* profile = NewProfile::Instance()) {
        profile->AddLevel(1);
        profile->InPark(false);
    }
    RestartGame();
}

void DebugPage::ClickPreview() {
    if (NewProfile* profile = NewProfile::Instance()) {
        // At level 1 the level stays as it is, but the restart still follows.
        if (profile->Level() > Constants::kLowestLevel) profile->AddLevel(-1);
        profile->InPark(false);
    }
    RestartGame();
}

void DebugPage::ShowErrorInfo(const std::string& text, const std::string& stackTrace) {
    if (platform::Text* label = logTxt.get()) label->text = text + "\n" + stackTrace;
    ShowInfo(true);
}

void DebugPage::ShowInfo(bool show) {
    // Only the popup follows show; the group around it is turned on either way and is hidden again
    // by RestartGame.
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
