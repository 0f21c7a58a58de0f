/*
 * Registers a builder for the loading page under its resource path. The builder gives the root a
 * canvas, lays a sky background over it and hangs the emblem, title, progress track and caption on
 * that background. The track holds a bar that is shown by its fill amount and starts empty.
 * Nothing here moves the bar.
 */
#include "content/ui/LoadingPageTemplate.h"

#include <cstdint>

#include "content/Tree.h"
#include "foundation/FoundationNames.h"
#include "content/ui/TitleCard.h"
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
    // From the middle of the screen, up; under the title card.
    static constexpr float kTrackY = -250.f;
    static constexpr float kTrackWidth = 720.f;
    static constexpr float kTrackHeight = 44.f;
    // Space between track and bar on each side, so the bar is 720 - 12 = 708 by 44 - 12 = 32.
    static constexpr float kBarInset = 6.f;
    // Clears the track: the track ends at -250 - 22 = -272 and the caption starts at -320 + 30 =
    // -290.
    static constexpr float kCaptionY = -320.f;
    static constexpr float kCaptionWidth = 600.f;
    static constexpr float kCaptionHeight = 60.f;
    static constexpr int kCaptionFontSize = 32;
    static constexpr uint32_t kTrack = 0xFFFFFF;
    static constexpr float kTrackAlpha = 0.6f;
    static constexpr uint32_t kBar = 0xFFB52E;
    static constexpr uint32_t kCaption = 0x1E2430;
};

// No pointer to the bar is stored or returned, so code that shows progress has to find it through
// the tree. Renaming or re-nesting "progress" and "Bar" can break that.
void AddTrack(platform::GameObject& background) {
    using L = LoadingPageLayout;
    platform::GameObject* progress = Child(background, "progress");
    progress->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, L::kTrackY},
                                                             {L::kTrackWidth, L::kTrackHeight});
    auto* track = progress->AddComponent<platform::Image>();
    track->color = platform::Color::Hex(L::kTrack, L::kTrackAlpha);
    track->cornerRadius = L::kTrackHeight / 2.f;

    platform::GameObject* bar = Child(*progress, "Bar");
    bar->AddComponent<platform::RectTransform>()->Stretch({L::kBarInset, L::kBarInset}, {L::kBarInset, L::kBarInset});
    auto* fill = bar->AddComponent<platform::Image>();
    fill->color = platform::Color::Hex(L::kBar);
    // The track's radius less the inset, 22 - 6 = 16, which is also half the bar's height. The two
    // round ends therefore run parallel.
    fill->cornerRadius = L::kTrackHeight / 2.f - L::kBarInset;
    fill->fillMethod = platform::FillMethod::Horizontal;
    fill->SetFillAmount(0.f);
}

void AddCaption(platform::GameObject& background) {
    using L = LoadingPageLayout;
    platform::GameObject* caption = Child(background, "caption");
    caption->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, L::kCaptionY},
                                                            {L::kCaptionWidth, L::kCaptionHeight});
    auto* text = caption->AddComponent<platform::Text>();
    text->text = "Loading";
    text->fontSize = L::kCaptionFontSize;
    text->color = platform::Color::Hex(L::kCaption);
}

// The background comes first because the other parts are its children. The sort order is on the
// root's canvas, so it places the page as a whole.
void BuildLoadingPage(platform::GameObject& root) {
    root.AddComponent<platform::Canvas>()->sortOrder = LoadingPageLayout::kSortOrder;
    platform::GameObject* background = AddSkyBackground(root.transform());
    AddEmblem(background->transform(), TitleCardLayout::kEmblemY);
    AddTitle(background->transform(), TitleCardLayout::kTitleY);
    AddTrack(*background);
    AddCaption(*background);
}

}  // namespace

// Hands over the function only; the page's objects are made when the builder runs, not by this
// call.
void RegisterLoadingPage() { platform::Resources::RegisterPrefab(LoadingPageLayout::kPath, BuildLoadingPage); }

}  // namespace content
