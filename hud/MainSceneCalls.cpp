// The panel root's forwarding calls: defined with the HUD, whose panel types
// they reach, so the foundation layer stays below the HUD.
#include "foundation/MainScene.h"
#include "hud/BalloonGroupPannel.h"
#include "hud/BusGroup.h"
#include "hud/MoneyPop.h"
#include "hud/StaffBuyPop.h"
#include "hud/VIPUIPop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// Resolves a panel link for one forwarding call. A missing panel is logged under the call's name,
// as in "MainScene.ShowVIPPop: the scene holds no such panel", and the null returned makes the
// caller skip its work.
template <class T>
T* Held(const ComponentLink<T>& link, const char* call) {
    T* panel = link.get();
    if (!panel) platform::Log::Warning(std::string("MainScene.") + call + ": the scene holds no such panel");
    return panel;
}

// Silent when the link is empty, unlike Held: without a bus HUD there is nothing to move aside.
void ShowBusHud(const ComponentLink<BusGroup>& link, bool shown) {
    if (BusGroup* hud = link.get()) hud->gameObject()->SetActive(shown);
}

}  // namespace

// Hides the bus HUD until CloseBalloon brings it back, so the two calls belong in pairs. The HUD
// goes before the panel appears and returns after it is hidden, and this happens even when the
// scene has no balloon panel.
void MainScene::ShowBalloon() {
    ShowBusHud(busGroup, false);
    if (auto* panel = Held(balloonGroupPannel, "ShowBalloon")) panel->ShowBalloon();
}

void MainScene::CloseBalloon() {
    if (auto* panel = Held(balloonGroupPannel, "CloseBalloon")) panel->HideBalloon();
    ShowBusHud(busGroup, true);
}

void MainScene::PlayBalloon(int n) {
    if (auto* panel = Held(balloonGroupPannel, "PlayBalloon")) panel->PlayBalloon(n);
}

// Moves the bar gradually towards n, where PlayBalloon sets it at once.
void MainScene::FillBalloon(int n) {
    if (auto* panel = Held(balloonGroupPannel, "FillBalloon")) panel->Fill(n);
}

void MainScene::ShowBallonEnd() {
    if (auto* panel = Held(balloonGroupPannel, "ShowBallonEnd")) panel->ShowEnd();
}

void MainScene::ShowVIPPop() {
    if (auto* pop = Held(vipuiPop, "ShowVIPPop")) pop->Show();
}

void MainScene::ShowMoneyPop(MoneyBox* box, int amount) {
    if (auto* pop = Held(moneyPop, "ShowMoneyPop")) pop->Show(box, amount);
}

void MainScene::ShowStaffPop(int facility, int staffIndex, SlotStaff* post) {
    if (auto* pop = Held(staffBuyPop, "ShowStaffPop")) pop->Show(facility, staffIndex, post);
}

}  // namespace game
