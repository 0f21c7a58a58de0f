#pragma once
// The device backend where the machine cannot vibrate (desktops): does nothing.
#include "platform/device/VibrationDevice.h"

namespace platform {

class NullVibration : public VibrationDevice {
public:
    void PlayEmphasis(float, float) override {}
    void PlayConstant(float, float, float) override {}
    void Stop() override {}
};

}  // namespace platform
