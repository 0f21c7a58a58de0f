#include "hud/WinUIGroup.h"

#include "platform/core/Log.h"

namespace game {
namespace {

struct PanelLog {
    static constexpr const char* kWinShown = "win panel shown";
    static constexpr const char* kFailShown = "fail panel shown";
};

}  // namespace

void WinUIGroup::OnCreate() {
    SetShown(winUI, false, nullptr);
    SetShown(failUI, false, nullptr);
}

void WinUIGroup::OpenOrCloseWin(bool show) { SetShown(winUI, show, show ? PanelLog::kWinShown : nullptr); }

void WinUIGroup::OpenOrCloseFail(bool show) { SetShown(failUI, show, show ? PanelLog::kFailShown : nullptr); }

void WinUIGroup::SetShown(const platform::Handle<platform::GameObject>& panel, bool shown, const char* line) {
    if (platform::GameObject* go = panel.get()) go->SetActive(shown);
    if (line) platform::Log::Info(line);
}

}  // namespace game
