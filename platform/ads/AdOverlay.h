#pragma once
// How the simulated network's ads look in the window, in our own look: the
// banner strip, and over everything a full-screen ad (its kind, its ad-unit
// id, the close button after a few seconds, the reward count for a rewarded
// one). Built as canvas draw commands in screen pixels, so it is testable
// without a window.
#include <cstdint>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/render/CanvasDrawList.h"
#include "platform/ui/Rect.h"

namespace platform {

struct AdOverlayLook {
    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;
    static constexpr float kBannerHeight = 170.f;
    static constexpr uint32_t kBanner = 0x9AA0A8;
    static constexpr uint32_t kBackdrop = 0x1E2430;
    static constexpr uint32_t kTextOnDark = 0xFFFFFF;
    static constexpr uint32_t kAccent = 0xFFB52E;
    static constexpr uint32_t kAdColour = 0x8E5CF7;
    static constexpr uint32_t kTrack = 0x3A4252;
    static constexpr float kCloseSize = 120.f;
    static constexpr float kMargin = 40.f;
    static constexpr float kBarWidth = 700.f;
    static constexpr float kBarHeight = 36.f;
    static constexpr float kTitleSize = 64.f;
    static constexpr float kLabelSize = 44.f;
    static constexpr float kCaptionSize = 32.f;
};

class AdOverlay {
public:
    // Reference pixels to screen pixels, fitting the portrait canvas.
    static float Scale(const Vector2& screen);
    static Rect BannerRect(const Vector2& screen, AdPosition position);
    static Rect CloseButtonRect(const Vector2& screen);
    // The ads of the current network over the canvas.
    static void Append(std::vector<UiDrawCommand>& out, const Vector2& screen);
    static void Append(std::vector<UiDrawCommand>& out, const Vector2& screen, const AdNetwork& network);
};

}  // namespace platform
