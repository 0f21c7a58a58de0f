#include "content/bus/EndPanels.h"

#include "hud/WinUIGroup.h"
#include "content/Tree.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::bus {
namespace {

struct EndPanelLook {
    static constexpr float kWidth = 900.f;
    static constexpr float kHeight = 520.f;
    static constexpr float kTitleInset = 60.f;
    static constexpr int kTitleSize = 64;
    static constexpr uint32_t kPlate = 0xFFFFFF;
    static constexpr float kPlateAlpha = 0.95f;
    static constexpr uint32_t kWinText = 0x1E2430;
    static constexpr uint32_t kWinBand = 0xFFB52E;
    static constexpr uint32_t kFailBand = 0xF25A5A;
    static constexpr float kBandHeight = 16.f;
    static constexpr float kBandInset = 48.f;  // a stripe inside the rounded top
    static constexpr float kCornerRadius = 24.f;
    static constexpr const char* kWinTitle = "Level complete!";
    static constexpr const char* kFailTitle = "No passengers on board";
};

using L = EndPanelLook;

platform::GameObject* BuildPanel(platform::Transform& group, const char* name, const char* title, uint32_t band) {
    platform::GameObject* panel = Child(group, name);
    panel->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, 0.f}, {L::kWidth, L::kHeight});
    auto* plate = panel->AddComponent<platform::Image>();
    plate->color = platform::Color::Hex(L::kPlate, L::kPlateAlpha);
    plate->cornerRadius = L::kCornerRadius;
    plate->shadow = true;

    platform::GameObject* stripe = Child(panel->transform(), "band");
    stripe->AddComponent<platform::RectTransform>()->Place({0.5f, 1.f}, {0.f, -L::kBandInset},
                                                            {L::kWidth - 2.f * L::kBandInset, L::kBandHeight});
    auto* bandImage = stripe->AddComponent<platform::Image>();
    bandImage->color = platform::Color::Hex(band);
    bandImage->cornerRadius = L::kBandHeight * 0.5f;

    platform::GameObject* label = Child(panel->transform(), "title");
    label->AddComponent<platform::RectTransform>()->Stretch({L::kTitleInset, L::kTitleInset},
                                                            {L::kTitleInset, L::kTitleInset});
    auto* text = label->AddComponent<platform::Text>();
    text->text = title;
    text->fontSize = L::kTitleSize;
    text->bold = true;
    text->color = platform::Color::Hex(L::kWinText);
    text->raycastTarget = false;
    panel->SetActive(false);
    return panel;
}

}  // namespace

game::WinUIGroup* BuildEndPanels(platform::Transform& canvas) {
    platform::GameObject* group = Child(canvas, "WinUIGroup");
    group->AddComponent<platform::RectTransform>()->Stretch();
    auto* panels = group->AddComponent<game::WinUIGroup>();
    panels->winUI = BuildPanel(group->transform(), "winUI", L::kWinTitle, L::kWinBand);
    panels->failUI = BuildPanel(group->transform(), "failUI", L::kFailTitle, L::kFailBand);
    return panels;
}

}  // namespace content::bus
