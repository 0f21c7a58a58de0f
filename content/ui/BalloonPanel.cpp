/*
 * Builds the panel's object tree in code and hands the parts that change at run time to the panel
 * component. Three full-screen layers are made as siblings: a card with the offer to play, the
 * progress bar with its hint, and a card for the end. Small helpers make the plates, labels and
 * buttons, and each button calls a method of the panel through a weak handle. The panel itself is
 * finally linked to the scene component on the canvas, if there is one.
 */
#include "content/ui/BalloonPanel.h"

#include <cstdint>
#include <functional>

#include "content/Tree.h"
#include "content/ui/UiShapes.h"
#include "foundation/MainScene.h"
#include "hud/BalloonGroupPannel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using platform::Vector2;
using game::BalloonGroupPannel;

// Reference pixels (1080 x 1920); the banner keeps the bottom 170 px.
struct BalloonLook {
    static constexpr Vector2 kCard{900.f, 460.f};
    // Distance of the card's bottom edge from the screen's. With the banner taking 170, a gap of
    // 80 stays free, and the card covers 250 to 710. The hint's 330 further down is measured the
    // same way.
    static constexpr float kCardBottom = 250.f;
    static constexpr Vector2 kEndCard{820.f, 560.f};
    static constexpr Vector2 kWide{440.f, 130.f};
    static constexpr Vector2 kAd{330.f, 130.f};
    static constexpr Vector2 kEndAd{560.f, 130.f};
    static constexpr Vector2 kLeave{400.f, 110.f};
    static constexpr float kClose = 90.f;
    static constexpr Vector2 kBar{760.f, 64.f};
    static constexpr float kBarTop = -300.f;
    static constexpr Vector2 kTip{900.f, 110.f};
    static constexpr float kTipBottom = 330.f;
    static constexpr int kLabel = 44, kBig = 64, kCaption = 32;
    static constexpr uint32_t kPlate = 0xFFFFFF;
    static constexpr uint32_t kText = 0x1E2430;
    static constexpr uint32_t kOnDark = 0xFFFFFF;
    static constexpr uint32_t kAccent = 0xFFB52E;
    static constexpr uint32_t kAdColour = 0x8E5CF7;
    static constexpr uint32_t kCloseColour = 0xF25A5A;
    static constexpr float kTrackAlpha = 0.6f;
    static constexpr float kPlateAlpha = 0.95f;
};

using L = BalloonLook;

// Only an image that catches touches can be pressed or can shield what lies beneath it; decoration
// passes false so that it does not swallow a drag.
platform::Image* Plate(platform::GameObject& go, uint32_t rgb, float radius, bool catchesTouch, float alpha = 1.f) {
    auto* image = go.AddComponent<platform::Image>();
    image->color = platform::Color::Hex(rgb, alpha);
    image->cornerRadius = radius;
    image->raycastTarget = catchesTouch;
    return image;
}

platform::Text* Label(platform::Transform& parent, const char* words, int size, uint32_t rgb) {
    return AddWords(parent, "text", words, size, rgb);
}

platform::GameObject* Card(platform::Transform& layer, Vector2 anchor, Vector2 at, Vector2 size) {
    platform::GameObject* card = Node(layer, "Card", anchor, at, size);
    Plate(*card, L::kPlate, 24.f, true, L::kPlateAlpha)->shadow = true;
    return card;
}

platform::Button* Action(platform::Transform& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, uint32_t rgb,
                         BalloonGroupPannel* panel, void (BalloonGroupPannel::*handler)()) {
    platform::GameObject* go = Node(parent, name, anchor, at, size);
    auto* button = go->AddComponent<platform::Button>();
    // Half the height as corner radius gives a pill, or a circle when the button is square, as the
    // close button is.
    button->targetGraphic = Plate(*go, rgb, size.y * 0.5f, true);
    // The listener holds a handle, not the raw pointer, so a click that arrives after the panel is
    // destroyed finds null and does nothing.
    platform::Handle<BalloonGroupPannel> target = panel;
    button->onClick.AddListener([target, handler] {
        if (BalloonGroupPannel* p = target.get()) (p->*handler)();
    });
    return button;
}

// An ad offer: the ad colour, a play triangle and the "+{0}" label.
platform::Button* AdOffer(platform::Transform& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                          BalloonGroupPannel* panel, platform::Handle<platform::Text>& label) {
    // Both ad offers run the same panel method; what differs between them is the place, the size
    // and the label handle that the caller passes in.
    platform::Button* button = Action(parent, name, anchor, at, size, L::kAdColour, panel, &BalloonGroupPannel::ClickAdBalloonBtn);
    platform::Transform& t = button->transform();
    Label(Node(t, "play", {0.f, 0.5f}, {30.f, 0.f}, Vector2(80.f))->transform(), "\u25B6", L::kLabel, L::kOnDark);
    // Moving the box 30 to the right and making it 100 narrower leaves room for the triangle: it
    // runs from 80 to 20 short of the right edge, so 80 to 310 on a button 330 wide. The text
    // starts empty and is reached later through the handle.
    label = Label(Node(t, "count", {0.5f, 0.5f}, {30.f, 0.f}, {size.x - 100.f, size.y})->transform(), "", L::kBig, L::kOnDark);
    return button;
}

void Close(platform::Transform& card, BalloonGroupPannel* panel) {
    platform::Button* x = Action(card, "Close", {1.f, 1.f}, {-20.f, -20.f}, Vector2(L::kClose), L::kCloseColour, panel,
                                 &BalloonGroupPannel::Quit);
    Label(x->transform(), "X", L::kLabel, L::kOnDark);
}

void BuildButtonLayer(platform::Transform& root, BalloonGroupPannel* panel) {
    platform::GameObject* layer = Child(root, "btnLayer");
    layer->AddComponent<platform::RectTransform>()->Stretch();
    platform::GameObject* card = Card(layer->transform(), {0.5f, 0.f}, {0.f, L::kCardBottom}, L::kCard);
    Label(Node(card->transform(), "title", {0.5f, 1.f}, {0.f, -40.f}, {L::kCard.x, 90.f})->transform(), "Balloon store",
          L::kBig, L::kText);
    Label(Node(card->transform(), "caption", {0.5f, 1.f}, {0.f, -140.f}, {L::kCard.x, 60.f})->transform(),
          "Pump balloons for your visitors", L::kCaption, L::kText);
    // The name comes from the panel class, so the two cannot drift apart. In the 900 wide card
    // this button covers 40 to 480 and the ad offer 530 to 860, which leaves 50 between them;
    // widening either one uses up that gap.
    platform::Button* play = Action(card->transform(), BalloonGroupPannel::Names::kPlayButton, {0.f, 0.f}, {40.f, 50.f}, L::kWide, L::kAccent, panel,
                                    &BalloonGroupPannel::ClickPlayBalloonBtn);
    Label(play->transform(), "PUMP", L::kBig, L::kOnDark);
    panel->adBtn = AdOffer(card->transform(), "adBtn", {1.f, 0.f}, {-40.f, 50.f}, L::kAd, panel, panel->_adtxt1);
    Close(card->transform(), panel);
    panel->btnLayer = layer;
}

void BuildGameLayer(platform::Transform& root, BalloonGroupPannel* panel) {
    platform::GameObject* layer = Child(root, "gameLayer");
    layer->AddComponent<platform::RectTransform>()->Stretch();
    platform::GameObject* track = Node(layer->transform(), "track", {0.5f, 1.f}, {0.f, L::kBarTop}, L::kBar);
    // Neither the track nor the hint below catches touches, so a drag that starts on them is not
    // stopped there.
    Plate(*track, L::kPlate, L::kBar.y * 0.5f, false, L::kTrackAlpha)->shadow = true;
    platform::GameObject* bar = Child(*track, "bar");
    bar->AddComponent<platform::RectTransform>()->Stretch();
    platform::Image* fill = Plate(*bar, L::kAccent, L::kBar.y * 0.5f, false);
    fill->fillMethod = platform::FillMethod::Horizontal;
    // The fill is stretched over the whole track and cut by its fill amount, so progress changes
    // that amount and not the size. Zero shows an empty track.
    fill->SetFillAmount(0.f);
    panel->imgbar = fill;
    platform::GameObject* tip = Node(layer->transform(), "gameTip", {0.5f, 0.f}, {0.f, L::kTipBottom}, L::kTip);
    Plate(*tip, L::kPlate, L::kTip.y * 0.5f, false, L::kPlateAlpha)->shadow = true;
    Label(tip->transform(), "Drag up and down to pump", L::kLabel, L::kText);
    panel->gameTip = tip;
    panel->gameLayer = layer;
}

void BuildEndLayer(platform::Transform& root, BalloonGroupPannel* panel) {
    platform::GameObject* layer = Child(root, "endLayer");
    layer->AddComponent<platform::RectTransform>()->Stretch();
    platform::GameObject* card = Card(layer->transform(), {0.5f, 0.5f}, {0.f, 0.f}, L::kEndCard);
    Label(Node(card->transform(), "title", {0.5f, 1.f}, {0.f, -50.f}, {L::kEndCard.x, 90.f})->transform(), "Rack full!",
          L::kBig, L::kText);
    // Counted from the bottom of the 560 high card, the offer covers 225 to 355, the leave button
    // 50 to 160 and the title 420 to 510, so both gaps are 65.
    panel->endGameAdBtn =
        AdOffer(card->transform(), "endGameAdBtn", {0.5f, 0.5f}, {0.f, 10.f}, L::kEndAd, panel, panel->_adtxt2);
    platform::Button* leave = Action(card->transform(), BalloonGroupPannel::Names::kQuitButton, {0.5f, 0.f}, {0.f, 50.f}, L::kLeave, L::kAccent, panel,
                                     &BalloonGroupPannel::Quit);
    Label(leave->transform(), "LEAVE", L::kLabel, L::kOnDark);
    panel->endLayer = layer;
}

}  // namespace

void BuildBalloonPanel(platform::Transform& canvas) {
    platform::GameObject* go = Child(canvas, "BalloonGroupPannel");
    go->AddComponent<platform::RectTransform>()->Stretch();
    // Built active: its creation step (after the scene is built) hides it.
    auto* panel = go->AddComponent<BalloonGroupPannel>();
    // The order of these calls is the sibling order, so a later layer is drawn over an earlier
    // one. All three are left active here.
    BuildButtonLayer(go->transform(), panel);
    BuildGameLayer(go->transform(), panel);
    BuildEndLayer(go->transform(), panel);
    // A canvas without the scene component still gets a complete panel, just no link to it. That
    // component must therefore be on the canvas before this call.
    if (auto* ui = canvas.gameObject()->GetComponent<game::MainScene>()) ui->balloonGroupPannel = panel;
}

}  // namespace content
