#include "platform/ui/Image.h"

#include <cmath>

namespace platform {

void Image::SetFillAmount(float amount) {
    // A division by a zero total upstream must not leave a NaN in the bar.
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
}

}  // namespace platform
