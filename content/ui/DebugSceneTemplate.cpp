#include "content/ui/DebugSceneTemplate.h"

#include <cstdint>

#include "foundation/DebugPage.h"
#include "content/Tree.h"
#include "foundation/FoundationNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

struct DebugSceneLayout {
    static constexpr const char* kPath = game::FoundationNames::kDebugPage;
    static constexpr int kSortOrder = 200;  // above the loading page
    static constexpr float kCheatWidth = 300.f;
    static constexpr float kCheatHeight = 400.f;
    static constexpr float kCheatMargin = 40.f;
    static constexpr float kPopInset = 60.f;
    static constexpr float kTextInset = 30.f;
    static constexpr int kLogFontSize = 28;
    static constexpr uint32_t kDim = 0x000000;
    static constexpr float kDimAlpha = 0.6f;
    static constexpr uint32_t kPop = 0xFFFFFF;
    static constexpr uint32_t kLog = 0xC53030;
};

platform::GameObject* AddCheatGroup(platform::GameObject& root) {
    using L = DebugSceneLayout;
    platform::GameObject* cheats = Child(root, "cheatGroup");
    cheats->AddComponent<platform::RectTransform>()->Place(
        {1.f, 0.5f}, {-L::kCheatMargin, 0.f}, {L::kCheatWidth, L::kCheatHeight});
    return cheats;
}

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
    text->alignment = platform::TextAlignment::UpperLeft;
    text->color = platform::Color::Hex(L::kLog);

    page.infoGroup = info;
    page.infoPop = pop;
    page.logTxt = text;
}

void BuildDebugScene(platform::GameObject& root) {
    root.AddComponent<platform::Canvas>()->sortOrder = DebugSceneLayout::kSortOrder;
    auto* page = root.AddComponent<game::DebugPage>();
    page->cheatGroup = AddCheatGroup(root);
    AddInfoGroup(root, *page);
}

}  // namespace

void RegisterDebugScene() { platform::Resources::RegisterPrefab(DebugSceneLayout::kPath, BuildDebugScene); }

}  // namespace content
