/*
 * Registers a builder for the debug page under its resource path. Given a root object, the builder
 * adds a canvas and the DebugPage component, then hangs two groups below them: the row of cheat
 * buttons and a dimmed panel with a log text. The page component comes first because the buttons
 * call its methods and its fields receive the finished groups. Each button keeps a handle to the
 * page and the method to call on it.
 */
#include "content/ui/DebugSceneTemplate.h"

#include <cstdint>

#include "content/Tree.h"
#include "content/ui/UiShapes.h"
#include "foundation/DebugPage.h"
#include "foundation/FoundationNames.h"
#include "foundation/ScreenshotCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

struct DebugSceneLayout {
    static constexpr const char* kPath = game::FoundationNames::kDebugPage;
    static constexpr int kSortOrder = 200;  // above the loading page
    // One row of cheats across the top, under the money and passenger labels,
    // where neither half of the game nor the bus window puts anything.
    static constexpr float kCheatWidth = 1000.f;
    static constexpr float kCheatHeight = 76.f;
    static constexpr float kCheatTop = -160.f;
    static constexpr float kPopInset = 60.f;
    static constexpr float kTextInset = 30.f;
    static constexpr int kLogFontSize = 28;
    static constexpr uint32_t kDim = 0x000000;
    static constexpr float kDimAlpha = 0.6f;
    static constexpr uint32_t kPop = 0xFFFFFF;
    static constexpr uint32_t kLog = 0xC53030;
    // Four buttons fill the row exactly: the last starts at 3 * 255 = 765 and ends at 765 + 235 =
    // 1000, which is kCheatWidth. A fifth button needs a wider row or a smaller step.
    static constexpr float kButtonWidth = 235.f;
    static constexpr float kButtonStep = 255.f;  // left edge to left edge
    static constexpr int kButtonFontSize = 30;
    static constexpr uint32_t kOnDark = 0xFFFFFF;
    static constexpr uint32_t kCash = 0x3DBE5A;
    static constexpr uint32_t kLevel = 0xFFB52E;
    static constexpr uint32_t kRestart = 0xF25A5A;
};

// One row of the button table. The click is a pointer to a DebugPage member function, so adding a
// cheat takes a table entry and a method without arguments.
struct CheatButton {
    const char* name;
    const char* words;
    uint32_t colour;
    void (game::DebugPage::*click)();
};

// Makes one pill-shaped button. The row argument is the button's place counted from the left, so 2
// puts it at x = 510.
void AddCheatButton(platform::Transform& group, game::DebugPage& page, const CheatButton& b, int row) {
    using L = DebugSceneLayout;
    platform::GameObject* go = Child(group, b.name);
    go->AddComponent<platform::RectTransform>()->Place(
        {0.f, 0.5f}, {L::kButtonStep * static_cast<float>(row), 0.f}, {L::kButtonWidth, L::kCheatHeight});
    auto* look = go->AddComponent<platform::Image>();
    look->color = platform::Color::Hex(b.colour);
    look->cornerRadius = L::kCheatHeight * 0.5f;
    look->shadow = true;
    auto* button = go->AddComponent<platform::Button>();
    button->targetGraphic = look;
    AddWords(go->transform(), "label", b.words, L::kButtonFontSize, L::kOnDark);
    // The listener holds a handle instead of the bare page pointer and does nothing when the
    // handle yields null.
    platform::Handle<game::DebugPage> handle(&page);
    // Copied out because b refers to a table local to AddCheatGroup, which is gone by the time a
    // click comes. Capturing b by reference would leave the listener with a dangling reference.
    auto click = b.click;
    button->onClick.AddListener([handle, click] {
        if (game::DebugPage* p = handle.get()) (p->*click)();
    });
}

// The cheats, and the screenshot key with them: a build with the cheats off has neither.
platform::GameObject* AddCheatGroup(platform::GameObject& root, game::DebugPage& page) {
    using L = DebugSceneLayout;
    platform::GameObject* cheats = Child(root, "cheatGroup");
    cheats->AddComponent<platform::RectTransform>()->Place(
        {0.5f, 1.f}, {0.f, L::kCheatTop}, {L::kCheatWidth, L::kCheatHeight});
    const CheatButton buttons[] = {
        {"cashBtn", "+5000", L::kCash, &game::DebugPage::ClickCash},
        {"nextBtn", "Next level", L::kLevel, &game::DebugPage::ClickNext},
        {"previewBtn", "Prev level", L::kLevel, &game::DebugPage::ClickPreview},
        {"restartBtn", "Restart", L::kRestart, &game::DebugPage::RestartGame},
    };
    int row = 0;
    // The position in the table is the position on screen, so reordering the entries reorders the
    // buttons.
    for (const CheatButton& b : buttons) AddCheatButton(cheats->transform(), page, b, row++);
    cheats->AddComponent<game::ScreenshotCapture>();
    return cheats;
}

// Builds the panel as three nested layers, dim, plate and text, and then gives all three to the
// page. The insets add up: the plate lies 60 units inside the screen and the text another 30
// inside the plate, so 90 from the screen edge.
void AddInfoGroup(platform::GameObject& root, game::DebugPage& page) {
    using L = DebugSceneLayout;
    platform::GameObject* info = Child(root, "infoGroup");
    info->AddComponent<platform::RectTransform>()->Stretch();
    info->AddComponent<platform::Image>()->color = platform::Color::Hex(L::kDim, L::kDimAlpha);

    platform::GameObject* pop = Child(*info, "infoPop");
    pop->AddComponent<platform::RectTransform>()->Stretch({L::kPopInset, L::kPopInset}, {L::kPopInset, L::kPopInset});
    pop->AddComponent<platform::Image>()->color = platform::Color::Hex(L::kPop);

    platform::GameObject* log = Child(*pop, "logTxt");
    log->AddComponent<platform::RectTransform>()->Stretch({L::kTextInset, L::kTextInset}, {L::kTextInset, L::kTextInset});
    auto* text = log->AddComponent<platform::Text>();
    text->fontSize = L::kLogFontSize;
    // Long messages start at the top left corner and run downwards.
    text->alignment = platform::TextAlignment::UpperLeft;
    text->color = platform::Color::Hex(L::kLog);

    page.infoGroup = info;
    page.infoPop = pop;
    page.logTxt = text;
}

// The page must exist before either group is built, since both take it by reference. The cheat
// group is returned and stored here, while AddInfoGroup fills its own fields.
void BuildDebugScene(platform::GameObject& root) {
    root.AddComponent<platform::Canvas>()->sortOrder = DebugSceneLayout::kSortOrder;
    auto* page = root.AddComponent<game::DebugPage>();
    page->cheatGroup = AddCheatGroup(root, *page);
    AddInfoGroup(root, *page);
}

}  // namespace

// Passes the builder itself, not a built page, so this call creates no objects.
void RegisterDebugScene() { platform::Resources::RegisterPrefab(DebugSceneLayout::kPath, BuildDebugScene); }

}  // namespace content
