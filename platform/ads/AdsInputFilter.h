#pragma once
// Input in front of the game while the simulated network has something on
// screen: a full-screen ad takes every touch and key (its close button and
// Escape close it once closing is allowed); a touch that starts on the banner
// clicks the banner and stays with it until it lifts.
#include <vector>

#include "platform/input/InputSource.h"

namespace platform {

class AdsInputFilter : public InputSource {
public:
    explicit AdsInputFilter(InputSource& inner) : inner_(inner) {}
    void Poll(RawInput& out) override;

private:
    static constexpr int kMouse = -1;
    bool TakenByAds(const RawEvent& e, bool fullScreen);

    InputSource& inner_;
    RawInput raw_;
    std::vector<int> bannerHeld_;  // pointers that went down on the banner
};

}  // namespace platform
