/*
 * Builds four panels under the canvas: the bus HUD, the offer panel, the money box and the VIP
 * pop-up. Each builder lays out the nodes, adds the game component, stores the parts in its fields
 * and returns it. BuildEconomyHud then gives the four components to the MainScene on the canvas
 * object. Where a component must find its fields filled, its object is switched off before the
 * component is added. Click listeners reach their component through a handle and skip the call
 * when it yields null.
 */
#include "content/ui/EconomyHud.h"

#include <cmath>
#include <cstdint>

#include "content/Tree.h"
#include "content/audio/AudioContent.h"
#include "content/ui/UiShapes.h"
#include "foundation/MainScene.h"
#include "hud/BusGroup.h"
#include "hud/IncreaseMoney.h"
#include "hud/IncreaseSpeed.h"
#include "hud/MoneyPop.h"
#include "hud/PlayGroup.h"
#include "hud/VIPUIPop.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using platform::Vector2;
using game::ADButton;
using game::BusGroup;
using game::PlayGroup;

// Sizes, places and colours shared by the four panels. The offers step down the right edge at
// -420, -630 and -840; with buttons 170 high and a step of 210, 40 units stay free between
// neighbours.
struct HudLook {
    static constexpr float kOffer = 170.f;          // round offer buttons down the right edge
    static constexpr float kOfferRight = -120.f;
    static constexpr float kOfferTop = -420.f;
    static constexpr float kOfferStep = -210.f;
    static constexpr float kBadge = 64.f;
    static constexpr float kSwitch = 130.f;
    static constexpr float kMargin = 40.f;
    static constexpr float kSliderWidth = 620.f;
    static constexpr float kSliderHeight = 44.f;
    static constexpr float kPopWidth = 700.f;
    static constexpr float kPopHeight = 560.f;
    static constexpr int kSmall = 40;
    static constexpr int kLarge = 60;
    static constexpr uint32_t kPlate = 0xFFFFFF;
    static constexpr uint32_t kText = 0x1E2430;
    static constexpr uint32_t kOnDark = 0xFFFFFF;
    static constexpr uint32_t kAd = 0x9B51E0;
    static constexpr uint32_t kBill = 0x3DBE5A;
    static constexpr uint32_t kBillEdge = 0x2A8A40;
    static constexpr uint32_t kSpeed = 0x2D9CDB;
    static constexpr uint32_t kGear = 0x6B7280;
    static constexpr int kGearTeeth = 8;
    // A tooth is 30 units square and centred 58 from the middle, so the one on the x axis spans 43
    // to 73. The disc's radius is 55, so the teeth overlap it by 12 and no gap shows.
    static constexpr float kTooth = 30.f, kToothRadius = 58.f;
    static constexpr uint32_t kOn = 0x3DBE5A;
    static constexpr uint32_t kReset = 0xFFB52E;
    static constexpr uint32_t kRevive = 0xF25A5A;
    static constexpr uint32_t kTrack = 0xD9DDE3;
    static constexpr uint32_t kClose = 0xF25A5A;
    static constexpr uint32_t kVip = 0xF2C94C;
};

using H = HudLook;

// Gives the object its background image. The flag decides whether that image takes touches:
// buttons and cards pass true, while badges, marks and tracks pass false so that they do not take
// a touch meant for what lies beneath.
platform::Image* Fill(platform::GameObject& go, uint32_t rgb, float radius, bool catchesTouch) {
    auto* image = go.AddComponent<platform::Image>();
    image->color = platform::Color::Hex(rgb);
    image->cornerRadius = radius;
    image->raycastTarget = catchesTouch;
    return image;
}

platform::Text* Words(platform::Transform& parent, const char* name, const char* words, int size, uint32_t rgb) {
    return AddWords(parent, name, words, size, rgb);
}

// Makes an object pressable, with the given image as the button's target graphic. No listener is
// attached here; the caller adds its own to the returned button.
platform::Button* Press(platform::GameObject& go, platform::Image* look) {
    auto* button = go.AddComponent<platform::Button>();
    button->targetGraphic = look;
    return button;
}

// A bill: a green note, darker edge, light mark in the middle.
void Bill(platform::Transform& at, Vector2 centre, float scale) {
    // The largest shape is added first so that the smaller ones lie over it. The note is 8 units
    // narrower and lower than the edge, which leaves a rim of 4 times the scale all round. The
    // radii grow with the scale too, so the bill keeps its shape: at 1.6 the edge is 102.4 by
    // 67.2.
    AddRoundedRect(at, "edge", centre, Vector2(64.f, 42.f) * scale, H::kBillEdge, 9.f * scale);
    AddRoundedRect(at, "note", centre, Vector2(56.f, 34.f) * scale, H::kBill, 6.f * scale);
    AddRoundedRect(at, "mark", centre, Vector2(18.f, 18.f) * scale, 0x8EE09F, 9.f * scale);
}

// The ad badge: a purple rounded square with "AD".
platform::GameObject* AdBadge(platform::Transform& parent, Vector2 anchor, Vector2 at) {
    platform::GameObject* badge = Node(parent, "adIcon", anchor, at, Vector2(H::kBadge));
    // The badge decorates a button or stands on an offer, so it leaves touches to its parent.
    Fill(*badge, H::kAd, 14.f, false);
    Words(badge->transform(), "text", "AD", 28, H::kOnDark);
    return badge;
}

// Builds a round offer button for a timed boost. B must have the fields button, adIcon and timeTxt
// and must convert to ADButton, since the click goes through that type.
template <class B>
platform::GameObject* BoostOffer(platform::Transform& group, const char* name, float top, uint32_t colour, const char* mark) {
    platform::GameObject* go = Node(group, name, {1.f, 1.f}, {H::kOfferRight, top}, Vector2(H::kOffer));
    go->SetActive(false);  // fields first, then the creation step
    platform::Image* look = Fill(*go, colour, H::kOffer * 0.5f, true);
    Words(go->transform(), "mark", mark, H::kLarge, H::kOnDark);
    auto* boost = go->AddComponent<B>();
    boost->button = Press(*go, look);
    boost->adIcon = AdBadge(go->transform(), {1.f, 0.f}, {-10.f, 10.f});
    // The time line hangs from the button's bottom edge, 40 units down, and its text stays empty
    // until something sets it.
    platform::GameObject* time = Node(go->transform(), "time", {0.5f, 0.f}, {0.f, -40.f}, {220.f, 60.f});
    boost->timeTxt = Words(time->transform(), "text", "", H::kSmall, H::kText);
    // Held as ADButton, not as B, so the same listener serves each boost and calls ClickIcon on
    // the base.
    platform::Handle<ADButton> handle = boost;
    boost->button->onClick.AddListener([handle] {
        if (ADButton* b = handle.get()) b->ClickIcon();
    });
    // Returned still inactive: button, adIcon and timeTxt are set by now, so activating the offer
    // later finds them in place.
    return go;
}

// Builds the full-screen offer panel. The two boosts carry their own components, while the money
// offer is a plain button whose click goes to the group itself.
PlayGroup* BuildPlayGroup(platform::Transform& canvas) {
    platform::GameObject* go = Child(canvas, "PlayGroup");
    go->AddComponent<platform::RectTransform>()->Stretch();
    auto* group = go->AddComponent<PlayGroup>();
    platform::GameObject* moneyBoost = BoostOffer<game::IncreaseMoney>(go->transform(), "MoneyBoost", H::kOfferTop, H::kBill, "x2");
    platform::GameObject* speedBoost =
        BoostOffer<game::IncreaseSpeed>(go->transform(), "SpeedBoost", H::kOfferTop + H::kOfferStep, H::kSpeed, ">>");
    // Third place in the column: -420 + 2 * -210 = -840.
    platform::GameObject* money = Node(go->transform(), "MoneyOffer", {1.f, 1.f}, {H::kOfferRight, H::kOfferTop + 2.f * H::kOfferStep},
                                       Vector2(H::kOffer));
    platform::Image* look = Fill(*money, H::kPlate, H::kOffer * 0.5f, true);
    look->shadow = true;
    Bill(money->transform(), {0.f, 10.f}, 1.6f);
    AdBadge(money->transform(), {1.f, 0.f}, {-10.f, 10.f});
    platform::Handle<PlayGroup> handle = group;
    Press(*money, look)->onClick.AddListener([handle] {
        if (PlayGroup* g = handle.get()) g->AddMoneyInstance();
    });
    money->SetActive(false);
    // The order fixes the indices: 0 is the money boost, 1 the speed boost, 2 the money offer.
    // Anything that picks an offer by index depends on it. All three are inactive at this point.
    group->adBtns = {moneyBoost, speedBoost, money};
    platform::GameObject* badge = Node(go->transform(), "CountDown", {0.5f, 1.f}, {0.f, -260.f}, Vector2(110.f));
    Fill(*badge, H::kRevive, 55.f, false);
    // The group gets both the badge and its text: one to show or hide the countdown, the other to
    // write the number.
    group->countDown = badge;
    group->countTxt = Words(badge->transform(), "text", "", H::kLarge, H::kOnDark);
    badge->SetActive(false);
    return group;
}

// The shared base of both pop-ups: a centred plate with a shadow. It catches touches, so a tap
// between the buttons does not fall through to what lies behind the card.
platform::GameObject* Card(platform::Transform& canvas, const char* name) {
    platform::GameObject* go = Node(canvas, name, {0.5f, 0.5f}, {0.f, 0.f}, {H::kPopWidth, H::kPopHeight});
    Fill(*go, H::kPlate, 48.f, true)->shadow = true;
    return go;
}

// The radius is half the height, so the shape follows from the size: 420 by 120 gives a pill with
// radius 60, and the 90 by 90 close button becomes a circle.
platform::Button* CardButton(platform::Transform& card, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                             uint32_t colour, const char* words) {
    platform::GameObject* go = Node(card, name, anchor, at, size);
    platform::Button* button = Press(*go, Fill(*go, colour, size.y * 0.5f, true));
    Words(go->transform(), "label", words, H::kSmall, H::kOnDark);
    return button;
}

// Adds the round X in the top right corner and ties it to the pop-up. P can be any component with
// a ClickClose method, so the pop-ups need no common base for this.
template <class P>
void BindClose(platform::Transform& card, P* pop) {
    platform::Handle<P> handle = pop;
    CardButton(card, "Close", {1.f, 1.f}, {-20.f, -20.f}, Vector2(90.f), H::kClose, "X")->onClick.AddListener([handle] {
        if (P* p = handle.get()) p->ClickClose();
    });
}

// The card is switched off before MoneyPop is added and is returned that way, with the amount text
// and the get button already in its fields. The amount starts empty, for the pop-up to fill in.
game::MoneyPop* BuildMoneyPop(platform::Transform& canvas) {
    platform::GameObject* go = Card(canvas, "MoneyPop");
    go->SetActive(false);
    auto* pop = go->AddComponent<game::MoneyPop>();
    Words(Node(go->transform(), "title", {0.5f, 1.f}, {0.f, -70.f}, {H::kPopWidth, 80.f})->transform(), "text", "Money box",
          H::kLarge, H::kText);
    Bill(Node(go->transform(), "icon", {0.5f, 0.5f}, {0.f, 60.f}, Vector2(120.f))->transform(), {0.f, 0.f}, 2.f);
    pop->MoneyTxt = Words(Node(go->transform(), "amount", {0.5f, 0.5f}, {0.f, -50.f}, {H::kPopWidth, 80.f})->transform(),
                          "text", "", H::kLarge, H::kText);
    pop->getBtn = CardButton(go->transform(), "getBtn", {0.5f, 0.f}, {0.f, 90.f}, {420.f, 120.f}, H::kAd, "AD  GET");
    platform::Handle<game::MoneyPop> handle = pop;
    pop->getBtn->onClick.AddListener([handle] {
        if (game::MoneyPop* p = handle.get()) p->ClickGet();
    });
    BindClose(go->transform(), pop);
    return pop;
}

// Put together like the money box: inactive card first, then the component, then its fields. The
// card stays hidden on return.
game::VIPUIPop* BuildVipPop(platform::Transform& canvas) {
    platform::GameObject* go = Card(canvas, "VIPUIPop");
    go->SetActive(false);
    auto* pop = go->AddComponent<game::VIPUIPop>();
    Words(Node(go->transform(), "title", {0.5f, 1.f}, {0.f, -40.f}, {H::kPopWidth, 80.f})->transform(), "text", "VIP guest",
          H::kLarge, H::kVip);
    // Title, preview, rate and button one under the other, none over another.
    platform::GameObject* preview = Node(go->transform(), "preview", {0.5f, 0.5f}, {0.f, 65.f}, Vector2(170.f));
    // A raw image with no texture set here; the pop-up receives the pointer and can supply the
    // picture.
    pop->vipPrevew = preview->AddComponent<platform::RawImage>();
    pop->rateTxt = Words(Node(go->transform(), "rate", {0.5f, 0.5f}, {0.f, -60.f}, {H::kPopWidth, 60.f})->transform(),
                         "text", "", H::kLarge, H::kText);
    pop->getBtn = CardButton(go->transform(), "getBtn", {0.5f, 0.f}, {0.f, 40.f}, {420.f, 120.f}, H::kAd, "AD  CALL");
    platform::Handle<game::VIPUIPop> handle = pop;
    pop->getBtn->onClick.AddListener([handle] {
        if (game::VIPUIPop* p = handle.get()) p->ClickGet();
    });
    BindClose(go->transform(), pop);
    return pop;
}

// A round switch with its mark as child 0 (shown while on).
platform::GameObject* Switch(platform::Transform& parent, const char* name, Vector2 at, const char* words) {
    platform::GameObject* go = Node(parent, name, {0.5f, 1.f}, at, Vector2(H::kSwitch));
    Fill(*go, H::kGear, H::kSwitch * 0.5f, true);
    // Must be created before the label, because the mark is found as the first child. Adding
    // another child above this line would make that child the one switched on and off.
    platform::GameObject* mark = Node(go->transform(), "mark", {1.f, 1.f}, {-8.f, -8.f}, Vector2(40.f));
    Fill(*mark, H::kOn, 20.f, false);
    Words(go->transform(), "label", words, 30, H::kOnDark);
    return go;
}

// Builds the bus HUD and fills the BusGroup fields. The gear, switches, reset, bus and revive
// plates catch touches but get no Button component or listener here, unlike the offers; BusGroup
// receives them as plain objects.
BusGroup* BuildBusHud(platform::Transform& canvas) {
    platform::GameObject* go = Child(canvas, "BusGroup");
    go->SetActive(false);  // fields first, then the creation step
    go->AddComponent<platform::RectTransform>()->Stretch();
    auto* hud = go->AddComponent<BusGroup>();
    // The gear under the visitor label: a grey disc with eight teeth round it and a lighter hub.
    platform::GameObject* gear = Node(go->transform(), "SettingIconUI", {1.f, 1.f}, {-(H::kMargin + 65.f), -460.f}, Vector2(110.f));
    Fill(*gear, H::kGear, 55.f, true);
    // Spreads the teeth evenly, 45 degrees apart. For k = 2 the angle is 2 * 2 * PI / 8 = PI / 2,
    // which puts the tooth at (0, 58), straight above the middle; k = 1 gives about (41, 41). The
    // teeth are moved but not turned, so each stays upright.
    for (int k = 0; k < H::kGearTeeth; ++k) {
        const float a = static_cast<float>(k) * 2.f * platform::Mathf::PI / static_cast<float>(H::kGearTeeth);
        AddRoundedRect(gear->transform(), "tooth", {H::kToothRadius * std::cos(a), H::kToothRadius * std::sin(a)},
                       Vector2(H::kTooth), H::kGear, H::kTooth * 0.25f);
    }
    AddRoundedRect(gear->transform(), "hub", {0.f, 0.f}, Vector2(44.f), H::kPlate, 22.f);
    hud->SettingIconUI = gear;
    platform::GameObject* fold = Node(go->transform(), "NewSetting", {1.f, 1.f}, {-(H::kMargin + 65.f), -780.f}, {170.f, 420.f});
    // The panel behind the switches takes no touches; the two switches on it do.
    Fill(*fold, H::kPlate, 40.f, false)->shadow = true;
    hud->SoundUI = Switch(fold->transform(), "SoundUI", {0.f, -110.f}, "SOUND");
    hud->ShakeUI = Switch(fold->transform(), "ShakeUI", {0.f, -290.f}, "BUZZ");
    hud->NewSetting = fold;
    // The settings panel starts folded away, although the HUD around it is switched on at the end.
    fold->SetActive(false);
    platform::GameObject* reset = Node(go->transform(), "ResetUI", {0.f, 0.f}, {H::kMargin + 65.f, 330.f}, Vector2(130.f));
    Fill(*reset, H::kReset, 65.f, true);
    Words(reset->transform(), "label", "RESET", 28, H::kOnDark);
    hud->ResetUI = reset;
    platform::GameObject* bus = Node(go->transform(), "BusUI", {0.5f, 0.f}, {0.f, 330.f}, {260.f, 120.f});
    Fill(*bus, H::kSpeed, 60.f, true);
    Words(bus->transform(), "label", "BUS", H::kSmall, H::kOnDark);
    hud->BusUI = bus;
    platform::GameObject* hint = Node(go->transform(), "StapToStart", {0.5f, 0.f}, {0.f, 520.f}, {800.f, 90.f});
    Words(hint->transform(), "text", "TAP AND HOLD", H::kLarge, H::kText);
    hud->StapToStart = hint;
    platform::GameObject* slider = Node(go->transform(), "SliderUI", {0.5f, 1.f}, {0.f, -300.f}, {H::kSliderWidth, H::kSliderHeight});
    Fill(*slider, H::kTrack, H::kSliderHeight * 0.5f, false);
    // The bar covers the whole track and has the same radius. Progress is shown by its fill
    // amount, not by its width, so the rounded left end keeps its shape.
    platform::GameObject* bar = Child(*slider, "Bar");
    bar->AddComponent<platform::RectTransform>()->Stretch();
    platform::Image* fill = Fill(*bar, H::kBill, H::kSliderHeight * 0.5f, false);
    fill->fillMethod = platform::FillMethod::Horizontal;
    fill->SetFillAmount(0.f);
    hud->ImagprogressBar = fill;
    // The level disc is a child of the slider, so it is shown, hidden and moved with it.
    platform::GameObject* level = Node(slider->transform(), "Level", {0.f, 0.5f}, {-60.f, 0.f}, Vector2(90.f));
    Fill(*level, H::kSpeed, 45.f, false);
    Words(level->transform(), "text", "1", H::kSmall, H::kOnDark);
    hud->SliderUI = slider;
    platform::GameObject* revive = Node(go->transform(), "ReviveUI", {0.5f, 0.5f}, {0.f, -300.f}, {640.f, 150.f});
    Fill(*revive, H::kRevive, 75.f, true)->shadow = true;
    Words(revive->transform(), "label", "REVIVE", H::kLarge, H::kOnDark);
    AdBadge(revive->transform(), {1.f, 0.5f}, {-60.f, 0.f});
    hud->ReviveUI = revive;
    // Loaded while the HUD is still inactive, so the mixer is in place like the other fields when
    // it is switched on.
    hud->AudioMixer = platform::Resources::Load<platform::AudioMixer>(AudioPaths::kMixer);
    // Has to stay the last step: a field set below this line would come too late for the creation
    // step that the activation sets off.
    go->SetActive(true);
    return hud;
}

}  // namespace

// The MainScene component must already be on the canvas object, or the panels are built without
// anything here keeping their pointers. Children are added in call order, so the pop-ups come
// after the bus HUD and the offers among the canvas's children.
void BuildEconomyHud(platform::Transform& canvas) {
    game::MainScene* ui = canvas.gameObject()->GetComponent<game::MainScene>();
    BusGroup* bus = BuildBusHud(canvas);
    PlayGroup* play = BuildPlayGroup(canvas);
    game::MoneyPop* money = BuildMoneyPop(canvas);
    game::VIPUIPop* vip = BuildVipPop(canvas);
    if (!ui) return;
    ui->busGroup = bus;
    ui->playGroup = play;
    ui->moneyPop = money;
    ui->vipuiPop = vip;
}

}  // namespace content
