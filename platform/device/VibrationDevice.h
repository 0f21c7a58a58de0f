#pragma once
// A haptics backend. Values arrive already clamped to the device range.
namespace platform {

class VibrationDevice {
public:
    virtual ~VibrationDevice() = default;
    // A short tap of the given strength and sharpness.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
    // A steady buzz for duration seconds.
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
    virtual void Stop() = 0;
};

}  // namespace platform
