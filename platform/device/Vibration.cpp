/*
 * Cleans the values and forwards each call to the one device set at the moment. The pointer is
 * borrowed and read without a lock.
 */
#include "platform/device/Vibration.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

VibrationDevice* gDevice = nullptr;

}  // namespace

float Vibration::ClampToRange(float value) {
    // std::clamp would hand NaN back unchanged, because every comparison with it is false.
    // Otherwise 1.7 becomes 1 and -0.2 becomes 0.
    if (std::isnan(value)) return VibrationRange::kMin;
    return std::clamp(value, VibrationRange::kMin, VibrationRange::kMax);
}

void Vibration::Emphasis(float amplitude, float frequency) {
    if (gDevice) gDevice->PlayEmphasis(ClampToRange(amplitude), ClampToRange(frequency));
}

void Vibration::Constant(float amplitude, float frequency, float duration) {
    if (!gDevice) return;
    // std::max with NaN first would return NaN, hence the separate test.
    float seconds = std::isnan(duration) ? 0.f : std::max(duration, 0.f);
    gDevice->PlayConstant(ClampToRange(amplitude), ClampToRange(frequency), seconds);
}

void Vibration::Stop() {
    if (gDevice) gDevice->Stop();
}

void Vibration::SetDevice(VibrationDevice* device) { gDevice = device; }
VibrationDevice* Vibration::device() { return gDevice; }

}  // namespace platform
