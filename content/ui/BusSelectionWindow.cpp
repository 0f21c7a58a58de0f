/*
 * Builds a modal window for picking a bus and stores the parts that change in the fields of the
 * window component. An outer group carries the component, and a node below it holds everything
 * visible: a dimmed backdrop, a plate, the picture between two arrows, and a row of pills that
 * share one place. The group stays inactive while the fields are filled and is activated at the
 * very end, with the visible node already hidden. No click listeners are added here; the buttons
 * are only created and handed over.
 */
#include "content/ui/BusSelectionWindow.h"

#include <cstdint>

#include "content/Tree.h"
#include "content/ui/UiShapes.h"
#include "hud/SwithplayBusGroup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

using platform::Vector2;

struct BusWindowLook {
    static constexpr uint32_t kDim = 0x1E2430;
    static constexpr float kDimAlpha = 0.55f;
    static constexpr uint32_t kPlate = 0xFFFFFF;
    static constexpr float kPlateAlpha = 0.95f;
    static constexpr float kPlateWidth = 900.f;
    static constexpr float kPlateHeight = 1000.f;
    static constexpr float kCorner = 24.f;
    static constexpr uint32_t kText = 0x1E2430;
    static constexpr uint32_t kOnDark = 0xFFFFFF;
    static constexpr uint32_t kAccent = 0xFFB52E;
    static constexpr uint32_t kAd = 0x8E5CF7;
    static constexpr uint32_t kInUse = 0x3DBE5A;
    static constexpr uint32_t kLocked = 0x6B7280;
    static constexpr uint32_t kCloseColour = 0xF25A5A;
    static constexpr float kTitleTop = -60.f;  // top edge below the plate's
    static constexpr float kTitleHeight = 100.f;
    static constexpr int kTitleSize = 64;
    static constexpr int kLabelSize = 44;
    static constexpr float kCloseSize = 100.f;
    static constexpr float kCloseInset = -30.f;  // its top right corner from the plate's
    static constexpr float kPictureSize = 420.f;  // until a picture gives its own size
    static constexpr float kPictureRise = 60.f;
    static constexpr float kArrow = 130.f;
    // From the plate's centre to the arrow's. An arrow covers 290 to 420, which leaves 80 to the
    // picture's edge at 210 and 30 to the plate's at 450.
    static constexpr float kArrowOut = 355.f;
    static constexpr float kMarkWidth = 660.f;
    static constexpr float kMarkHeight = 130.f;
    static constexpr float kMarkRise = 90.f;  // bottom edge above the plate's
    // The bus drawn over its model's colour; dark and see-through, so a locked
    // model's black picture stays one silhouette.
    static constexpr uint32_t kBusDetail = 0x000000;
    static constexpr float kWindowAlpha = 0.35f;
    static constexpr float kWheelAlpha = 0.85f;
    static constexpr const char* kTitle = "Choose your bus";
    static constexpr const char* kPrev = "\u25C0";
    static constexpr const char* kNext = "\u25B6";
    static constexpr const char* kInUseWords = "\u2713 In use";
    static constexpr const char* kUseWords = "Use this bus";
    static constexpr const char* kGetWords = "\u25B6 Get it";  // the play triangle of ad buttons
    static constexpr const char* kLockedWords = "Locked";
};

using L = BusWindowLook;

platform::Image* Paint(platform::GameObject& go, uint32_t rgb, float radius, bool catchesTouch, float alpha = 1.f) {
    auto* image = go.AddComponent<platform::Image>();
    image->color = platform::Color::Hex(rgb, alpha);
    image->cornerRadius = radius;
    image->raycastTarget = catchesTouch;
    return image;
}

platform::GameObject* RoundButton(platform::Transform& plate, const char* name, Vector2 anchor, Vector2 at, float side,
                                  uint32_t rgb, const char* words, int size) {
    platform::GameObject* go = Node(plate, name, anchor, at, Vector2(side));
    platform::Image* look = Paint(*go, rgb, side * 0.5f, true);
    // The round image is the button's graphic and also what catches the touch, so it is painted
    // with touches on. The label is its child and moves with it.
    go->AddComponent<platform::Button>()->targetGraphic = look;
    AddWords(go->transform(), "label", words, size, L::kOnDark);
    return go;
}

// A wide pill beneath the picture; a button when it takes a click.
platform::GameObject* Mark(platform::Transform& plate, const char* name, uint32_t rgb, const char* words, bool button) {
    // Each pill gets the same place and size, 90 to 220 above the plate's bottom edge, so two
    // active ones would cover each other.
    platform::GameObject* go = Node(plate, name, {0.5f, 0.f}, {0.f, L::kMarkRise}, {L::kMarkWidth, L::kMarkHeight});
    platform::Image* look = Paint(*go, rgb, L::kMarkHeight * 0.5f, button);
    if (button) go->AddComponent<platform::Button>()->targetGraphic = look;
    AddWords(go->transform(), "label", words, L::kLabelSize, L::kOnDark);
    // Hidden from the start, so a new window shows no state for a bus until one of the pills is
    // activated.
    go->SetActive(false);
    return go;
}

// A padlock left of the locked mark's words: a shackle over a body.
void Padlock(platform::Transform& mark) {
    // The parts are drawn in the order they are added: the shackle, the hole on top of it, then
    // the body, which covers the lower ends of both.
    platform::GameObject* lock = Node(mark, "padlock", {0.f, 0.5f}, {110.f, 0.f}, Vector2(80.f));
    AddRoundedRect(lock->transform(), "shackle", {0.f, 16.f}, {44.f, 52.f}, L::kOnDark, 22.f);
    // Nothing is cut out: the hole is painted in the locked pill's own colour, so it must change
    // along with that pill. It leaves 10 of the shackle at each side and 8 at the top.
    AddRoundedRect(lock->transform(), "hole", {0.f, 16.f}, {24.f, 36.f}, L::kLocked, 12.f);
    AddRoundedRect(lock->transform(), "body", {0.f, -12.f}, {60.f, 44.f}, L::kOnDark, 8.f);
}

platform::Image* Picture(platform::Transform& plate) {
    platform::GameObject* go = Node(plate, "showBusImg", {0.5f, 0.5f}, {0.f, L::kPictureRise}, Vector2(L::kPictureSize));
    // The picture takes no touches, being for show only; the arrows beside it do the switching.
    platform::Image* image = Paint(*go, L::kPlate, L::kCorner, false);
    AddRoundedRect(go->transform(), "windows", {0.f, 70.f}, {340.f, 110.f}, L::kBusDetail, 18.f, L::kWindowAlpha);
    AddRoundedRect(go->transform(), "door", {120.f, -60.f}, {70.f, 130.f}, L::kBusDetail, 10.f, L::kWindowAlpha);
    // The wheels reach from -255 to -145 while the 420 high picture ends at -210, so 45 of each
    // hangs out below it. These offsets are fixed and do not follow a picture of another size.
    for (float x : {-120.f, 120.f}) {
        AddRoundedRect(go->transform(), x < 0.f ? "wheelLeft" : "wheelRight", {x, -200.f}, Vector2(110.f),
                       L::kBusDetail, 55.f, L::kWheelAlpha);
    }
    return image;
}

}  // namespace

game::SwithplayBusGroup* BuildBusSelectionWindow(platform::Transform& canvas) {
    platform::GameObject* group = Child(canvas, "SwithplayBusGroup");
    group->AddComponent<platform::RectTransform>()->Stretch();
    group->SetActive(false);  // the settings are in place before the window is created
    auto* window = group->AddComponent<game::SwithplayBusGroup>();

    platform::GameObject* node = Child(*group, "windowNode");
    node->AddComponent<platform::RectTransform>()->Stretch();
    Paint(*node, L::kDim, 0.f, true, L::kDimAlpha);  // the HUD beneath takes no touch
    window->windowNode = node;

    platform::GameObject* plate = Node(node->transform(), "plate", {0.5f, 0.5f}, {0.f, 0.f}, {L::kPlateWidth, L::kPlateHeight});
    // The plate catches touches as well, so one that lands between the buttons stops at the plate.
    Paint(*plate, L::kPlate, L::kCorner, true, L::kPlateAlpha)->shadow = true;
    platform::GameObject* title = Node(plate->transform(), "title", {0.5f, 1.f}, {0.f, L::kTitleTop},
                                       {L::kPlateWidth - 2.f * L::kCloseSize, L::kTitleHeight});
    AddWords(title->transform(), "text", L::kTitle, L::kTitleSize, L::kText);
    platform::Transform& p = plate->transform();
    window->closeBtn = RoundButton(p, "closeBtn", {1.f, 1.f}, {L::kCloseInset, L::kCloseInset},
                                   L::kCloseSize, L::kCloseColour, "X", L::kLabelSize);
    window->showBusImg = Picture(p);
    // Both arrows use the picture's rise, which keeps them level with its middle when that value
    // changes.
    window->leftBtn = RoundButton(p, "leftBtn", {0.5f, 0.5f}, {-L::kArrowOut, L::kPictureRise}, L::kArrow, L::kAccent, L::kPrev,
                                  L::kLabelSize);
    window->rightBtn = RoundButton(p, "rightBtn", {0.5f, 0.5f}, {L::kArrowOut, L::kPictureRise}, L::kArrow, L::kAccent, L::kNext,
                                   L::kLabelSize);
    // From here on the last argument decides whether the pill can be pressed: the in-use and
    // locked ones only inform, the other two get a button.
    window->useingText = Mark(p, "useingText", L::kInUse, L::kInUseWords, false);
    window->useImgeBtn = Mark(p, "useImgeBtn", L::kAccent, L::kUseWords, true);
    window->getBusBtn = Mark(p, "getBusBtn", L::kAd, L::kGetWords, true);
    platform::GameObject* locked = Mark(p, "noUnLock", L::kLocked, L::kLockedWords, false);
    // Added after the pill exists, so the lock is drawn over its background. As a child it is
    // shown and hidden with the pill.
    Padlock(locked->transform());
    window->noUnLock = locked;

    // The order matters: the node is hidden before the group becomes active. Swapped, the window
    // would be open for a moment; without the second call the component would stay inactive, and
    // activating the node alone would show nothing.
    node->SetActive(false);
    group->SetActive(true);
    return window;
}

}  // namespace content
