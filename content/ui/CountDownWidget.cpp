/*
 * Builds the countdown as a canvas of its own and returns its root, the holder. Under the holder
 * sits one widget with a ring and a round badge, and the badge carries a caption and a number. No
 * pointers to the parts are handed out, so a caller reaches them by child position and the order
 * of the Child calls is part of the contract.
 */
#include "content/ui/CountDownWidget.h"

#include "content/Tree.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {
namespace {

struct CountDownLook {
    static constexpr float kSize = 220.f;
    // The ring is a full disc behind the badge, so only its rim shows: (220 - 170) / 2 = 25 units
    // on each side.
    static constexpr float kBadge = 170.f;
    static constexpr float kTop = 360.f;  // below the labels and the level slider
    static constexpr uint32_t kRing = 0xFFB52E;
    static constexpr uint32_t kBadgeColour = 0xFFFFFF;
    static constexpr float kBadgeAlpha = 0.95f;
    static constexpr uint32_t kText = 0x1E2430;
    static constexpr int kNumberSize = 64;
    static constexpr int kCaptionSize = 32;
    static constexpr float kCaptionHeight = 50.f;
    static constexpr const char* kCaption = "Ad in";
};

using L = CountDownLook;

platform::Text* AddText(platform::GameObject* go, const char* words, int size) {
    auto* text = go->AddComponent<platform::Text>();
    text->text = words;
    text->fontSize = size;
    text->bold = true;
    text->color = platform::Color::Hex(L::kText);
    // The countdown is display only, so neither its words nor its images catch touches.
    text->raycastTarget = false;
    return text;
}

}  // namespace

platform::GameObject* BuildCountDown() {
    platform::GameObject* holder = platform::GameObject::Create("CountDown");
    holder->AddComponent<platform::RectTransform>()->Stretch();
    holder->AddComponent<platform::Canvas>();
    platform::DontDestroyOnLoad(holder);

    platform::GameObject* widget = Child(*holder, "widget");
    widget->AddComponent<platform::RectTransform>()->Place({0.5f, 1.f}, {0.f, -L::kTop}, {L::kSize, L::kSize});

    platform::GameObject* ring = Child(*widget, "ring");
    ring->AddComponent<platform::RectTransform>()->Stretch();
    auto* fill = ring->AddComponent<platform::Image>();
    fill->color = platform::Color::Hex(L::kRing);
    // Half the side length turns the square image into a disc, here 110 for 220.
    fill->cornerRadius = L::kSize * 0.5f;
    fill->fillMethod = platform::FillMethod::Radial;
    fill->fillOrigin = 2;
    // Starts empty; the radial fill amount then sets how much of the rim shows.
    fill->SetFillAmount(0.f);
    fill->raycastTarget = false;

    platform::GameObject* badge = Child(*widget, "badge");
    badge->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, 0.f}, {L::kBadge, L::kBadge});
    auto* plate = badge->AddComponent<platform::Image>();
    plate->color = platform::Color::Hex(L::kBadgeColour, L::kBadgeAlpha);
    plate->cornerRadius = L::kBadge * 0.5f;
    plate->raycastTarget = false;
    // Created before the number, which must stay the badge's child 1.
    platform::GameObject* caption = Child(*badge, "caption");
    caption->AddComponent<platform::RectTransform>()->Place({0.5f, 1.f}, {0.f, -L::kCaptionHeight}, {L::kBadge, L::kCaptionHeight});
    AddText(caption, L::kCaption, L::kCaptionSize);
    platform::GameObject* number = Child(*badge, "number");
    number->AddComponent<platform::RectTransform>()->Stretch();
    AddText(number, "5", L::kNumberSize);

    // Only the widget is hidden. The holder is returned active, so showing the countdown means
    // activating its first child.
    widget->SetActive(false);
    return holder;
}

}  // namespace content::ui
