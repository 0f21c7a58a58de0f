/*
 * Builds the title card from UI nodes: a sky filling the parent, a bus emblem, a title with its
 * shadow and a ring of pulsing dots. The functions share only the look constants and the emblem
 * table and hold no state, so a caller can combine them as it likes. Heights come from the caller,
 * while colours, sizes and timings are fixed here.
 */
#include "content/ui/TitleCard.h"

#include <cmath>
#include <cstdint>

#include "content/Tree.h"
#include "content/ui/UiShapes.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace content {
namespace {

// Colours are six-digit hex values without alpha; where transparency is wanted, it is passed to
// Color::Hex beside them, as for the shadow.
struct TitleCardLook {
    static constexpr uint32_t kSky = 0x9FD8F5;
    static constexpr uint32_t kTitle = 0xFFFFFF;
    static constexpr uint32_t kShadow = 0x1E2430;
    static constexpr float kShadowAlpha = 0.25f;
    static constexpr float kShadowOffset = 8.f;
    static constexpr int kTitleFontSize = 128;
    static constexpr float kTitleWidth = 1000.f;
    static constexpr float kTitleHeight = 180.f;
    static constexpr uint32_t kAccent = 0xFFB52E;
    static constexpr uint32_t kBusBody = 0xE84A4A;  // the first bus's colour
    static constexpr uint32_t kGlass = 0xDDF3FF;
    static constexpr uint32_t kLamp = 0xFFF2B3;
    static constexpr uint32_t kDark = 0x2B2B2B;
    static constexpr uint32_t kSign = 0xFFB52E;
    // The spinner.
    static constexpr int kDots = 8;
    static constexpr float kDotSize = 28.f;
    static constexpr float kRingRadius = 60.f;
    // A dot starts at 28 * 0.45 = 12.6 pixels across and swells to the full 28.
    static constexpr float kDotSmall = 0.45f;
    static constexpr float kSwellSeconds = 0.4f;
    // A swell and the shrink back take 2 * 0.4 = 0.8 s, and eight dots 0.1 s apart also span 0.8
    // s, so the pulse runs round the ring evenly. Change kDots, kSwellSeconds or this value alone
    // and that match is lost.
    static constexpr float kStaggerSeconds = 0.1f;
    static constexpr int kForever = -1;
    static constexpr float kTwoPi = 6.2831853f;
};

// The emblem's parts, in the emblem's own pixels (origin at its middle).
struct EmblemPart {
    const char* name;
    platform::Vector2 at;
    platform::Vector2 size;
    uint32_t rgb;
    float radius;
};

// The parts are created in this order, wheels before body. The body's lower edge is at -200 and
// the wheels reach down to -190 - 40 = -230, so 30 pixels of each wheel stick out below it. A
// radius of half the size gives a circle, as for the lamps (56 and 28).
constexpr EmblemPart kEmblemParts[] = {
    {"wheel-left", {-120.f, -190.f}, {70.f, 80.f}, TitleCardLook::kDark, 18.f},
    {"wheel-right", {120.f, -190.f}, {70.f, 80.f}, TitleCardLook::kDark, 18.f},
    {"body", {0.f, 0.f}, {380.f, 400.f}, TitleCardLook::kBusBody, 64.f},
    {"sign", {0.f, 155.f}, {220.f, 44.f}, TitleCardLook::kSign, 14.f},
    {"windscreen", {0.f, 40.f}, {300.f, 160.f}, TitleCardLook::kGlass, 28.f},
    {"lamp-left", {-125.f, -100.f}, {56.f, 56.f}, TitleCardLook::kLamp, 28.f},
    {"lamp-right", {125.f, -100.f}, {56.f, 56.f}, TitleCardLook::kLamp, 28.f},
    {"bumper", {0.f, -165.f}, {400.f, 44.f}, TitleCardLook::kDark, 22.f},
};

platform::GameObject* TitleText(platform::Transform& parent, const char* name, platform::Vector2 at, uint32_t rgb,
                                float alpha) {
    using L = TitleCardLook;
    platform::GameObject* go = Child(parent, name);
    go->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, at, {L::kTitleWidth, L::kTitleHeight});
    auto* text = go->AddComponent<platform::Text>();
    text->text = TitleCardLayout::kTitle;
    text->fontSize = L::kTitleFontSize;
    text->bold = true;
    text->color = platform::Color::Hex(rgb, alpha);
    text->raycastTarget = false;
    return go;
}

}  // namespace

platform::GameObject* AddSkyBackground(platform::Transform& parent) {
    platform::GameObject* sky = Child(parent, "background");
    sky->AddComponent<platform::RectTransform>()->Stretch();
    sky->AddComponent<platform::Image>()->color = platform::Color::Hex(TitleCardLook::kSky);
    return sky;
}

void AddEmblem(platform::Transform& parent, float y) {
    platform::GameObject* emblem = Child(parent, "emblem");
    // The width is that of the bumper, the widest part; half the height, 230, just reaches the
    // bottom of the wheels.
    emblem->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, y}, {400.f, 460.f});
    for (const EmblemPart& p : kEmblemParts) AddRoundedRect(emblem->transform(), p.name, p.at, p.size, p.rgb, p.radius);
}

void AddTitle(platform::Transform& parent, float y) {
    using L = TitleCardLook;
    // With y = 60 the shadow sits at (8, 52), right of and below the title at (0, 60).
    TitleText(parent, "title-shadow", {L::kShadowOffset, y - L::kShadowOffset}, L::kShadow, L::kShadowAlpha);
    TitleText(parent, "title", {0.f, y}, L::kTitle, 1.f);
}

void AddSpinner(platform::Transform& parent, float y) {
    using L = TitleCardLook;
    platform::GameObject* spinner = Child(parent, "spinner");
    spinner->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, y}, {2 * L::kRingRadius, 2 * L::kRingRadius});
    for (int i = 0; i < L::kDots; ++i) {
        // Clockwise from the top, as a clock's hand goes.
        const float angle = L::kTwoPi * static_cast<float>(i) / static_cast<float>(L::kDots);
        // Sine goes to x and cosine to y because the angle is measured from the top: dot 0 lands
        // at (0, 60) and dot 2, a quarter turn on, at (60, 0).
        const platform::Vector2 at{L::kRingRadius * std::sin(angle), L::kRingRadius * std::cos(angle)};
        platform::GameObject* dot = AddRoundedRect(spinner->transform(), "dot", at, {L::kDotSize, L::kDotSize}, L::kAccent,
                                                   L::kDotSize / 2.f);
        // The small scale must be set before the tween, which is given only its end value, 1.
        dot->transform().SetLocalScale({L::kDotSmall, L::kDotSmall, 1.f});
        platform::Tweens::Scale(dot->transform(), 1.f, L::kSwellSeconds)
            .SetDelay(L::kStaggerSeconds * static_cast<float>(i))
            .SetLoops(L::kForever, platform::LoopType::Yoyo);
    }
}

}  // namespace content
