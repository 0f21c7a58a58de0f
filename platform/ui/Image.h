#pragma once
// A sprite (or a flat colour) in a rect, optionally filled only in part, as
// progress bars and timers do.
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left, where the sweep starts.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Rounded corners in reference pixels (half the shorter side makes a pill
    // or a disc) and a soft shadow beneath, as panels and buttons have.
    float cornerRadius = 0.f;
    bool shadow = false;

    // Share shown, clamped to [0, 1]; NaN counts as empty.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.f;
};

}  // namespace platform
