/*
 * Turns the network's current state into draw commands, laid out in reference pixels and scaled to
 * the screen. A full-screen ad covers everything and leaves out the banner; with neither, nothing
 * is added. The show is read once per call, so the counts, the bar and the button agree with each
 * other.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/MobileAds.h"

namespace platform {
namespace {

using L = AdOverlayLook;

UiDrawCommand Shape(const Rect& r, uint32_t colour, float radius = 0.f) {
    UiDrawCommand c;
    c.kind = UiDrawKind::Shape;
    c.rect = r;
    c.color = Color::Hex(colour);
    c.cornerRadius = radius;
    return c;
}

UiDrawCommand Words(const Rect& r, std::string text, float pixels, bool bold = true) {
    UiDrawCommand c;
    c.kind = UiDrawKind::Text;
    c.rect = r;
    c.color = Color::Hex(L::kTextOnDark);
    c.text = std::move(text);
    c.fontPixels = pixels;
    c.bold = bold;
    return c;
}

const char* KindText(AdFormat f) {
    switch (f) {
        case AdFormat::Rewarded: return "Test rewarded ad";
        case AdFormat::AppOpen: return "Test app-open ad";
        default: return "Test ad";
    }
}

}  // namespace

// The smaller ratio wins, so the layout fits both ways: 540 by 1920 gives min(0.5, 1) = 0.5, and
// 2160 by 1920 gives min(2, 1) = 1.
float AdOverlay::Scale(const Vector2& screen) {
    return std::min(screen.x / L::kReferenceWidth, screen.y / L::kReferenceHeight);
}

// y grows upwards, so a top banner starts at the screen height minus h: 1920 - 170 = 1750 at scale
// 1.
Rect AdOverlay::BannerRect(const Vector2& screen, AdPosition position) {
    const float h = L::kBannerHeight * Scale(screen);
    return {0.f, position == AdPosition::Top ? screen.y - h : 0.f, screen.x, h};
}

Rect AdOverlay::CloseButtonRect(const Vector2& screen) {
    const float s = Scale(screen);
    const float size = L::kCloseSize * s;
    return {screen.x - (L::kMargin * s) - size, screen.y - (L::kMargin * s) - size, size, size};
}

void AdOverlay::Append(std::vector<UiDrawCommand>& out, const Vector2& screen) {
    Append(out, screen, *MobileAds::Network());
}

void AdOverlay::Append(std::vector<UiDrawCommand>& out, const Vector2& screen, const AdNetwork& network) {
    const float s = Scale(screen);
    auto showing = network.showing();
    if (!showing) {
        if (auto banner = network.visibleBanner()) {
            const Rect r = BannerRect(screen, banner->position());
            out.push_back(Shape(r, L::kBanner));
            out.push_back(Words(r, "Test banner", L::kLabelSize * s));
        }
        return;
    }
    // Opaque: the game stands still behind it.
    out.push_back(Shape({0.f, 0.f, screen.x, screen.y}, L::kBackdrop));
    const float mid = screen.y * 0.5f;
    // Rows are stacked around the middle, one line apart. On a 1080 by 1920 screen a line is 64 *
    // 1.6 = 102.4, so the title sits at 1062.4, the id at 960, the reward at 857.6 and the bar at
    // 755.2.
    const float line = L::kTitleSize * s * 1.6f;
    out.push_back(Words({0.f, mid + line, screen.x, line}, KindText(showing->format), L::kTitleSize * s));
    out.push_back(Words({0.f, mid, screen.x, line}, showing->adUnitId, L::kCaptionSize * s, false));
    if (showing->format == AdFormat::Rewarded) {
        const double left = AdScriptDefaults::kRewardAfter - showing->seconds;
        // Rounded up and held at 1 or more: 2.3 seconds left shows 3. Once the time has run out
        // the text stays at 1 until the reward is granted, which the script may put off to the
        // close or rule out.
        const std::string reward = showing->rewardEarned ? "Reward earned"
                                                         : "Reward in " + std::to_string(std::max(1, static_cast<int>(std::ceil(left))));
        out.push_back(Words({0.f, mid - line, screen.x, line}, reward, L::kLabelSize * s));
        // Clamped because the ad may stay on screen past the reward time, and the bar must not
        // outgrow its track.
        const float share = static_cast<float>(std::clamp(showing->seconds / AdScriptDefaults::kRewardAfter, 0.0, 1.0));
        const Rect track{(screen.x - L::kBarWidth * s) * 0.5f, mid - 2.f * line, L::kBarWidth * s, L::kBarHeight * s};
        out.push_back(Shape(track, L::kTrack, track.height * 0.5f));
        out.push_back(Shape({track.x, track.y, track.width * share, track.height}, L::kAdColour, track.height * 0.5f));
    }
    const Rect close = CloseButtonRect(screen);
    if (showing->closeAllowed) {
        out.push_back(Shape(close, L::kAccent, close.width * 0.5f));
        out.push_back(Words(close, "X", L::kLabelSize * s));
    } else {
        const int wait = std::max(1, static_cast<int>(std::ceil(AdScriptDefaults::kCloseAllowedAfter - showing->seconds)));
        out.push_back(Words(close, std::to_string(wait), L::kLabelSize * s));
    }
}

}  // namespace platform
