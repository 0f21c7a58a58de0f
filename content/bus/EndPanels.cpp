/*
 * Builds the hidden end-of-level panels in code and registers one picture per bus model.
 * BuildEndPanels makes a switched-off group, hangs three plates under it, stores the plates and
 * their main buttons in the group's WinUIGroup, and switches the group on as its last step. Plate,
 * WideButton, TextButton and Picture each create one piece from the measures in EndPanelLook, and
 * Label writes the words on plates and buttons. RegisterBusPictures is a separate step that shares
 * the picture size with the unlock panel.
 */
#include "content/bus/EndPanels.h"

#include <memory>
#include <string>

#include "content/Tree.h"
#include "content/bus/BusTemplates.h"
#include "hud/WinUIGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace content::bus {
namespace {

// The plates share one width and differ in height. Some values work together: the two offer
// buttons are both placed with the help of kNoThanksHeight, so changing it moves the ad button as
// well as the text button below it.
struct EndPanelLook {
    static constexpr float kWidth = 900.f;
    static constexpr float kHeight = 520.f;
    static constexpr float kUnlockHeight = 900.f;
    static constexpr float kTitleInset = 60.f;
    static constexpr float kTitleHeight = 120.f;
    static constexpr int kTitleSize = 64;
    static constexpr int kButtonTextSize = 44;
    static constexpr int kSmallSize = 32;
    static constexpr uint32_t kPlate = 0xFFFFFF;
    static constexpr float kPlateAlpha = 0.95f;
    static constexpr uint32_t kText = 0x1E2430;
    static constexpr uint32_t kTextOnDark = 0xFFFFFF;
    static constexpr uint32_t kAccent = 0xFFB52E;
    static constexpr uint32_t kAdColour = 0x8E5CF7;
    static constexpr uint32_t kFailBand = 0xF25A5A;
    static constexpr uint32_t kPictureBack = 0xDDE3EA;
    static constexpr float kBandHeight = 16.f;
    static constexpr float kBandInset = 48.f;  // a stripe inside the rounded top
    static constexpr float kCornerRadius = 24.f;
    static constexpr float kButtonWidth = 660.f;
    static constexpr float kButtonHeight = 130.f;
    static constexpr float kButtonBottom = 110.f;  // centre above the plate's bottom edge
    static constexpr float kNoThanksHeight = 70.f;
    static constexpr float kNoThanksBottom = 40.f;
    static constexpr float kPictureSize = 420.f;
    static constexpr float kPictureRise = 40.f;
    static constexpr const char* kWinTitle = "Level complete!";
    static constexpr const char* kFailTitle = "No passengers on board";
    static constexpr const char* kUnlockTitle = "New bus on its way";
    static constexpr const char* kContinue = "Continue";
    static constexpr const char* kTryAgain = "Try again";
    static constexpr const char* kGetBus = "\u25B6 Get the bus";  // the play triangle of ad buttons
    static constexpr const char* kNoThanks = "No thanks";
};

using L = EndPanelLook;

// The words go on a child that stretches over the parent, so they follow the parent's size.
// raycastTarget is off so that a touch on the words lands on the image behind them, which is the
// one the button uses.
platform::Text* Label(platform::GameObject* parent, const char* name, const char* words, int size, uint32_t colour) {
    platform::GameObject* label = Child(*parent, name);
    label->AddComponent<platform::RectTransform>()->Stretch();
    auto* text = label->AddComponent<platform::Text>();
    text->text = words;
    text->fontSize = size;
    text->bold = true;
    text->color = platform::Color::Hex(colour);
    text->raycastTarget = false;
    return text;
}

// Returns the plate switched off, with the band as child 0 and the title as child 1. Whatever a
// caller adds comes after these two, so a panel that needs a fixed child order has to move its
// children afterwards.
platform::GameObject* Plate(platform::Transform& group, const char* name, float height, const char* title, uint32_t band) {
    platform::GameObject* panel = Child(group, name);
    panel->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, 0.f}, {L::kWidth, height});
    auto* plate = panel->AddComponent<platform::Image>();
    plate->color = platform::Color::Hex(L::kPlate, L::kPlateAlpha);
    plate->cornerRadius = L::kCornerRadius;
    plate->shadow = true;

    platform::GameObject* stripe = Child(*panel, "band");
    // Anchored to the top edge, so a negative offset goes down. The inset is taken off both sides:
    // 900 - 2 * 48 leaves a stripe 804 wide, clear of the corners of radius 24.
    stripe->AddComponent<platform::RectTransform>()->Place({0.5f, 1.f}, {0.f, -L::kBandInset},
                                                           {L::kWidth - 2.f * L::kBandInset, L::kBandHeight});
    auto* bandImage = stripe->AddComponent<platform::Image>();
    bandImage->color = platform::Color::Hex(band);
    bandImage->cornerRadius = L::kBandHeight * 0.5f;

    platform::GameObject* heading = Child(*panel, "title");
    // The centre lies 60 + 120 / 2 + 48 / 2 = 144 below the top edge. The 120-high heading then
    // covers 84 to 204 and clears the band, which ends at 56.
    heading->AddComponent<platform::RectTransform>()->Place({0.5f, 1.f}, {0.f, -(L::kTitleInset + L::kTitleHeight * 0.5f + L::kBandInset * 0.5f)},
                                                            {L::kWidth - 2.f * L::kTitleInset, L::kTitleHeight});
    Label(heading, "text", title, L::kTitleSize, L::kText);
    panel->SetActive(false);
    return panel;
}

// A wide button near the bottom of its plate.
platform::GameObject* WideButton(platform::Transform& parent, const char* name, const char* words, uint32_t colour,
                                 float rise) {
    platform::GameObject* go = Child(parent, name);
    // The anchor is the middle of the bottom edge, so rise is the height of the button's centre
    // above it. At 110 a button 130 high covers 45 to 175, whatever the height of the plate.
    go->AddComponent<platform::RectTransform>()->Place({0.5f, 0.f}, {0.f, rise}, {L::kButtonWidth, L::kButtonHeight});
    auto* image = go->AddComponent<platform::Image>();
    image->color = platform::Color::Hex(colour);
    image->cornerRadius = L::kButtonHeight * 0.5f;
    auto* button = go->AddComponent<platform::Button>();
    button->targetGraphic = image;
    Label(go, "label", words, L::kButtonTextSize, L::kTextOnDark);
    return go;
}

// The quiet choice below a wide button: equally wide to the touch, but 70 high, with small dark
// words and no visible shape. Here too rise is the height of the centre.
platform::GameObject* TextButton(platform::Transform& parent, const char* name, const char* words, float rise) {
    platform::GameObject* go = Child(parent, name);
    go->AddComponent<platform::RectTransform>()->Place({0.5f, 0.f}, {0.f, rise}, {L::kButtonWidth, L::kNoThanksHeight});
    auto* image = go->AddComponent<platform::Image>();
    image->color = platform::Color::Hex(L::kPlate, 0.f);  // invisible, but takes the touch
    go->AddComponent<platform::Button>()->targetGraphic = image;
    Label(go, "label", words, L::kSmallSize, L::kText);
    return go;
}

// Called twice with the same place and size, so the filling picture lies exactly over the grey
// one. Neither gets a sprite here. On the 900-high plate the square covers 280 to 700 above the
// bottom edge, over the offer's upper button, which ends at 245.
platform::GameObject* Picture(platform::Transform& parent, const char* name, bool fill) {
    platform::GameObject* go = Child(parent, name);
    go->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, L::kPictureRise}, {L::kPictureSize, L::kPictureSize});
    auto* image = go->AddComponent<platform::Image>();
    image->cornerRadius = L::kCornerRadius;
    if (fill) {
        image->fillMethod = platform::FillMethod::Vertical;
    } else {
        image->color = platform::Color::Hex(L::kPictureBack);  // the empty picture, behind the fill
    }
    image->raycastTarget = false;
    return go;
}

}  // namespace

void RegisterBusPictures() {
    for (int k = BusPaths::kFirstModel; k <= BusPaths::kLastModel; ++k) {
        // The model number ends both the path and the sprite's name, so model 3 becomes "bus3".
        // Code that looks a picture up has to build the path in the same way, from kBusPicture and
        // the number.
        const std::string path = std::string(game::WinUIGroup::Constants::kBusPicture) + std::to_string(k);
        platform::Resources::Register(path, std::make_shared<platform::Sprite>(
                                                "bus" + std::to_string(k), platform::Color::Hex(BusLayoutOf(k).color),
                                                platform::Vector2{L::kPictureSize, L::kPictureSize}));
    }
}

// Returns the component on the new group, for the caller to keep. Each call adds another group
// under the canvas; no earlier one is looked for.
game::WinUIGroup* BuildEndPanels(platform::Transform& canvas) {
    platform::GameObject* group = Child(canvas, "WinUIGroup");
    group->AddComponent<platform::RectTransform>()->Stretch();
    group->SetActive(false);  // the settings are in place before the panels are created
    auto* panels = group->AddComponent<game::WinUIGroup>();

    platform::GameObject* win = Plate(group->transform(), "winUI", L::kHeight, L::kWinTitle, L::kAccent);
    panels->winUI = win;
    panels->winNextBtn = WideButton(win->transform(), "winNextBtn", L::kContinue, L::kAccent, L::kButtonBottom);

    platform::GameObject* fail = Plate(group->transform(), "failUI", L::kHeight, L::kFailTitle, L::kFailBand);
    panels->failUI = fail;
    panels->tryAgainbtn = WideButton(fail->transform(), "tryAgainbtn", L::kTryAgain, L::kAccent, L::kButtonBottom);

    platform::GameObject* unlock = Plate(group->transform(), "unlockBusUI", L::kUnlockHeight, L::kUnlockTitle, L::kAccent);
    panels->unlockBusUI = unlock;
    // The plate's own children come first in build order; the pictures must be children 0 and 1.
    platform::GameObject* whole = Picture(unlock->transform(), "busPicture", false);
    platform::GameObject* filled = Picture(unlock->transform(), "busFill", true);
    // The order of these two moves matters. From band, title, whole, filled the first gives whole,
    // band, title, filled, and the second whole, filled, band, title. The grey picture thus stays
    // behind the filling one.
    whole->transform().SetSiblingIndex(0);
    filled->transform().SetSiblingIndex(1);
    panels->UnlockBusNextbtn = WideButton(unlock->transform(), "UnlockBusNextbtn", L::kContinue, L::kAccent, L::kButtonBottom);
    // Stretched over the plate, so its bottom edge is the plate's and the button offsets count
    // from the same line as those of the continue button. One switch shows or hides both of its
    // buttons.
    platform::GameObject* offer = Child(*unlock, "getBusPanelUI");
    offer->AddComponent<platform::RectTransform>()->Stretch();
    // The centre at 110 + 70 = 180 makes this button cover 115 to 245. The text button below has
    // its centre at 40 + 35 = 75 and covers 40 to 110, which leaves 5 between them.
    WideButton(offer->transform(), "getBusBtn", L::kGetBus, L::kAdColour, L::kButtonBottom + L::kNoThanksHeight);
    TextButton(offer->transform(), "noThanksBtn", L::kNoThanks, L::kNoThanksBottom + L::kNoThanksHeight * 0.5f);
    offer->SetActive(false);
    panels->getBusPanelUI = offer;

    // Has to stay last: switched on sooner, the group would start with panel and button fields
    // still empty. The plates remain hidden, as each is switched off by itself.
    group->SetActive(true);
    return panels;
}

}  // namespace content::bus
