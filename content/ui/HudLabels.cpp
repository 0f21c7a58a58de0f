/*
 * Builds two matching plates in the top corners of the canvas, each with a drawn icon and a
 * number. BuildPlate does the common work and returns the number's text; BuildHudLabels then adds
 * the game component to the plate and gives it that text. The icons are tables of rounded shapes,
 * so a new one needs only data. The numbers start without words, as nothing here sets them.
 */
#include "content/ui/HudLabels.h"

#include "hud/MoneyLabel.h"
#include "hud/PeopleLabel.h"
#include "content/Tree.h"
#include "content/ui/UiShapes.h"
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
    // Leaves room for the icon: 20 inset + 64 icon + 16 gap = 100. With 20 kept free on the right,
    // the number has 330 - 100 - 20 = 210 units.
    static constexpr float kTextInset = 100.f;
    static constexpr float kPlateRadius = 48.f;  // a pill
    static constexpr int kFontSize = 64;
    static constexpr uint32_t kPlate = 0xFFFFFF;
    static constexpr float kPlateAlpha = 0.95f;
    static constexpr uint32_t kPerson = 0xFFB52E;
    static constexpr uint32_t kText = 0x1E2430;
};

using L = HudLabelLayout;

// The icons, drawn from rounded shapes inside the plate's icon square.
struct IconShape {
    const char* name;
    // Positive y is up. The head covers -2 to 28 and the shoulders -31 to -1, so they overlap by
    // one unit, and the figure, 59 high, fits the icon's 64.
    platform::Vector2 at;  // from the icon's middle
    platform::Vector2 size;
    uint32_t rgb;
    float radius;
};

// A bill: a green note with a darker edge and a lighter circle in the middle.
constexpr IconShape kBill[] = {
    {"edge", {0.f, 0.f}, {64.f, 42.f}, 0x2A8A40, 9.f},
    {"note", {0.f, 0.f}, {56.f, 34.f}, 0x3DBE5A, 6.f},
    {"mark", {0.f, 0.f}, {18.f, 18.f}, 0x8EE09F, 9.f},
};

// A person: a head over rounded shoulders.
constexpr IconShape kPerson[] = {
    {"shoulders", {0.f, -16.f}, {56.f, 30.f}, L::kPerson, 15.f},
    {"head", {0.f, 13.f}, {30.f, 30.f}, L::kPerson, 15.f},
};

// N is deduced from the array, so tables of different length work without passing a count.
template <size_t N>
void DrawIcon(platform::Transform& icon, const IconShape (&shapes)[N]) {
    // Table order is drawing order: a shape that should lie on top has to come later, as the
    // bill's mark does.
    for (const IconShape& shape : shapes) AddRoundedRect(icon, shape.name, shape.at, shape.size, shape.rgb, shape.radius);
}

// A rounded plate with an icon on its left and the number after it.
template <size_t N>
platform::Text* BuildPlate(platform::Transform& canvas, const char* name, platform::Vector2 anchor,
                           platform::Vector2 position, const IconShape (&iconShapes)[N]) {
    auto* plate = Child(canvas, name);
    plate->AddComponent<platform::RectTransform>()->Place(anchor, position, {L::kPlateWidth, L::kPlateHeight});
    auto* plateImage = plate->AddComponent<platform::Image>();
    plateImage->color = platform::Color::Hex(L::kPlate, L::kPlateAlpha);
    plateImage->cornerRadius = L::kPlateRadius;
    plateImage->shadow = true;
    // The plate only shows a number, so touches pass through it to the game.
    plateImage->raycastTarget = false;

    auto* icon = Child(plate->transform(), "icon");
    icon->AddComponent<platform::RectTransform>()->Place({0.f, 0.5f}, {L::kIconInset, 0.f},
                                                           {L::kIconSize, L::kIconSize});
    DrawIcon(icon->transform(), iconShapes);

    auto* label = Child(plate->transform(), "count");
    // Stretches with the plate instead of having its own size, so a wider plate gives the number
    // more room.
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

// The two positions mirror each other: the margin is positive from the left edge and negative from
// the right.
void BuildHudLabels(platform::Transform& canvas) {
    platform::Text* money = BuildPlate(canvas, "MoneyLabel", {0.f, 1.f}, {L::kMargin, -L::kMargin}, kBill);
    // The text sits on the "count" object, whose parent is the plate, so the component lands on
    // the plate. Putting another object between the two would move the component to that one.
    money->gameObject()->transform().parent()->gameObject()->AddComponent<game::MoneyLabel>()->txt = money;
    platform::Text* people =
        BuildPlate(canvas, "PeopleLabel", {1.f, 1.f}, {-L::kMargin, -L::kMargin}, kPerson);
    people->gameObject()->transform().parent()->gameObject()->AddComponent<game::PeopleLabel>()->txt = people;
}

}  // namespace content
