/*
 * Reads the wrapped source into raw_, passes on the events the simulated ads leave alone, then
 * masks the held state to match. Poll asks once per call whether a full-screen ad is up, and
 * TakenByAds judges each event on that answer, in arrival order. bannerHeld_ lives across polls,
 * so the later lift of a press on the banner is withheld from the game too.
 */
#include "platform/ads/AdsInputFilter.h"

#include <algorithm>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Screen.h"

namespace platform {
namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool IsDown(const RawEvent& e) {
    return (e.type == RawEventType::ButtonDown && e.button == 0) || e.type == RawEventType::TouchDown;
}
// A cancel counts as a lift, so a banner touch that ends that way is also released from
// bannerHeld_.
bool IsUp(const RawEvent& e) {
    return (e.type == RawEventType::ButtonUp && e.button == 0) || e.type == RawEventType::TouchUp ||
           e.type == RawEventType::TouchCancel;
}

}  // namespace

void AdsInputFilter::Poll(RawInput& out) {
    raw_.events.clear();
    inner_.Poll(raw_);
    const bool fullScreen = MobileAds::Network()->fullScreenShowing();
    out.buttons = raw_.buttons;
    out.pointerPosition = raw_.pointerPosition;
    out.touches = raw_.touches;
    out.keys = raw_.keys;
    // Kept events are appended to out.events, which is not cleared here, while the held-state
    // fields are overwritten.
    for (const RawEvent& e : raw_.events) {
        if (!TakenByAds(e, fullScreen)) out.events.push_back(e);
    }
    if (fullScreen) {
        // Nothing of the held state reaches the game behind the ad.
        out.buttons = {};
        out.touches.clear();
        out.keys.reset();
        return;
    }
    // Runs after the events, so a press taken in this poll is already hidden from buttons and
    // touches.
    for (int held : bannerHeld_) {
        if (held == kMouse) out.buttons[0] = false;
        std::erase_if(out.touches, [held](const RawTouch& t) { return t.fingerId == held; });
    }
}

bool AdsInputFilter::TakenByAds(const RawEvent& e, bool fullScreen) {
    auto network = MobileAds::Network();
    const int pointer = e.type == RawEventType::ButtonDown || e.type == RawEventType::ButtonUp ? kMouse : e.fingerId;
    if (fullScreen) {
        const bool closeTap = IsDown(e) && AdOverlay::CloseButtonRect(ScreenSize()).Contains(e.position);
        const bool escape = e.type == RawEventType::KeyDown && e.key == KeyCode::Escape;
        if (closeTap || escape) network->RequestClose();  // refused while closing is not allowed yet
        return true;
    }
    auto held = std::find(bannerHeld_.begin(), bannerHeld_.end(), pointer);
    if (IsUp(e) && held != bannerHeld_.end()) {
        bannerHeld_.erase(held);
        return true;
    }
    if (IsDown(e)) {
        auto banner = network->visibleBanner();
        if (banner && AdOverlay::BannerRect(ScreenSize(), banner->position()).Contains(e.position)) {
            bannerHeld_.push_back(pointer);
            network->ClickBanner();
            return true;
        }
    }
    return false;
}

}  // namespace platform
