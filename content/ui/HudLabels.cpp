#include "content/ui/HudLabels.h"

#include "hud/MoneyLabel.h"
#include "hud/PeopleLabel.h"
#include "content/Tree.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

struct HudLabelLayout {
    static constexpr float kMargin = 40.f;
    static constexpr float kPlateWidth = 330.f;
    static constexpr float kPlateHeight = 96.f;
    static constexpr float kIconSize = 64.f;
    static constexpr float kIconInset = 20.f;
    static constexpr float kTextInset = 100.f;
    static constexpr float kPlateRadius = 48.f;  // a pill
    static constexpr float kBillRadius = 12.f;
    static constexpr float kPersonRadius = 32.f;  // a disc
    static constexpr int kFontSize = 64;
    static constexpr uint32_t kPlate = 0xFFFFFF;
    static constexpr float kPlateAlpha = 0.95f;
    static constexpr uint32_t kBill = 0x3DBE5A;
    static constexpr uint32_t kPerson = 0xFFB52E;
    static constexpr uint32_t kText = 0x1E2430;
};

using L = HudLabelLayout;

// A rounded plate with an icon on its left and the number after it.
platform::Text* BuildPlate(platform::Transform& canvas, const char* name, platform::Vector2 anchor,
                           platform::Vector2 position, uint32_t iconColor, float iconRadius) {
    auto* plate = Child(canvas, name);
    plate->AddComponent<platform::RectTransform>()->Place(anchor, position, {L::kPlateWidth, L::kPlateHeight});
    auto* plateImage = plate->AddComponent<platform::Image>();
    plateImage->color = platform::Color::Hex(L::kPlate, L::kPlateAlpha);
    plateImage->cornerRadius = L::kPlateRadius;
    plateImage->shadow = true;
    plateImage->raycastTarget = false;

    auto* icon = Child(plate->transform(), "icon");
    icon->AddComponent<platform::RectTransform>()->Place({0.f, 0.5f}, {L::kIconInset, 0.f},
                                                           {L::kIconSize, L::kIconSize});
    auto* iconImage = icon->AddComponent<platform::Image>();
    iconImage->color = platform::Color::Hex(iconColor);
    iconImage->cornerRadius = iconRadius;
    iconImage->raycastTarget = false;

    auto* label = Child(plate->transform(), "count");
    label->AddComponent<platform::RectTransform>()->Stretch({L::kTextInset, 0.f}, {L::kIconInset, 0.f});
    auto* text = label->AddComponent<platform::Text>();
    text->fontSize = L::kFontSize;
    text->bold = true;
    text->alignment = platform::TextAlignment::MiddleLeft;
    text->color = platform::Color::Hex(L::kText);
    text->raycastTarget = false;
    return text;
}

}  // namespace

void BuildHudLabels(platform::Transform& canvas) {
    platform::Text* money = BuildPlate(canvas, "MoneyLabel", {0.f, 1.f}, {L::kMargin, -L::kMargin}, L::kBill, L::kBillRadius);
    money->gameObject()->transform().parent()->gameObject()->AddComponent<game::MoneyLabel>()->txt = money;
    platform::Text* people =
        BuildPlate(canvas, "PeopleLabel", {1.f, 1.f}, {-L::kMargin, -L::kMargin}, L::kPerson, L::kPersonRadius);
    people->gameObject()->transform().parent()->gameObject()->AddComponent<game::PeopleLabel>()->txt = people;
}

}  // namespace content
