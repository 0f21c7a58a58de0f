#include "content/ui/LoadingPageTemplate.h"

#include <cstdint>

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

struct LoadingPageLayout {
    static constexpr const char* kPath = game::FoundationNames::kLoadingPage;
    static constexpr int kSortOrder = 100;  // above every game panel
    static constexpr float kTrackWidth = 800.f;
    static constexpr float kTrackHeight = 48.f;
    static constexpr float kTrackY = 360.f;
    static constexpr float kBarInset = 6.f;
    static constexpr float kTitleY = 520.f;
    static constexpr float kTitleWidth = 800.f;
    static constexpr float kTitleHeight = 120.f;
    static constexpr int kTitleFontSize = 72;
    static constexpr uint32_t kBackground = 0x2B6CB0;
    static constexpr uint32_t kTrack = 0x1A365D;
    static constexpr uint32_t kBar = 0xF6E05E;
    static constexpr uint32_t kTitle = 0xFFFFFF;
};

void AddTrack(platform::GameObject& background) {
    using L = LoadingPageLayout;
    platform::GameObject* progress = Child(background, "progress");
    progress->AddComponent<platform::RectTransform>()->Place({0.5f, 0.f}, {0.f, L::kTrackY},
                                                             {L::kTrackWidth, L::kTrackHeight});
    progress->AddComponent<platform::Image>()->color = platform::Color::Hex(L::kTrack);

    platform::GameObject* bar = Child(*progress, "Bar");
    bar->AddComponent<platform::RectTransform>()->Stretch({L::kBarInset, L::kBarInset}, {L::kBarInset, L::kBarInset});
    auto* fill = bar->AddComponent<platform::Image>();
    fill->color = platform::Color::Hex(L::kBar);
    fill->fillMethod = platform::FillMethod::Horizontal;
    fill->SetFillAmount(0.f);
}

void AddTitle(platform::GameObject& background) {
    using L = LoadingPageLayout;
    platform::GameObject* title = Child(background, "title");
    title->AddComponent<platform::RectTransform>()->Place({0.5f, 0.f}, {0.f, L::kTitleY},
                                                          {L::kTitleWidth, L::kTitleHeight});
    auto* text = title->AddComponent<platform::Text>();
    text->text = "Loading";
    text->fontSize = L::kTitleFontSize;
    text->color = platform::Color::Hex(L::kTitle);
}

void BuildLoadingPage(platform::GameObject& root) {
    root.AddComponent<platform::Canvas>()->sortOrder = LoadingPageLayout::kSortOrder;
    platform::GameObject* background = Child(root, "background");
    background->AddComponent<platform::RectTransform>()->Stretch();
    background->AddComponent<platform::Image>()->color = platform::Color::Hex(LoadingPageLayout::kBackground);
    AddTrack(*background);
    AddTitle(*background);
}

}  // namespace

void RegisterLoadingPage() { platform::Resources::RegisterPrefab(LoadingPageLayout::kPath, BuildLoadingPage); }

}  // namespace content
