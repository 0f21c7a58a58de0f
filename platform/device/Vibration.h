#pragma once
// The game's haptics. Amplitude and frequency are clamped to the device
// range [0, 1] and durations to zero or more before the device sees them.
// With no device set the calls do nothing.
#include "platform/device/VibrationDevice.h"

namespace platform {

struct VibrationRange {
    static constexpr float kMin = 0.f;
    static constexpr float kMax = 1.f;
};

class Vibration {
public:
    static void Emphasis(float amplitude, float frequency);
    static void Constant(float amplitude, float frequency, float duration);
    static void Stop();

    // The app (or a test) owns the device; clear it before the device goes.
    static void SetDevice(VibrationDevice* device);
    static VibrationDevice* device();

    static float ClampToRange(float value);  // NaN reads as kMin
};

}  // namespace platform
