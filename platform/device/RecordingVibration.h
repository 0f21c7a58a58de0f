#pragma once
// Headless backend: keeps every haptic played, for tests and the runner's log.
#include <vector>

#include "platform/device/VibrationDevice.h"

namespace platform {

enum class HapticKind { Emphasis, Constant, Stop };

struct HapticRecord {
    HapticKind kind = HapticKind::Emphasis;
    float amplitude = 0.f;
    float frequency = 0.f;
    float duration = 0.f;  // Constant only
    double time = 0;       // unscaled seconds when it was played
};

class RecordingVibration : public VibrationDevice {
public:
    void PlayEmphasis(float amplitude, float frequency) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    void Stop() override;

    const std::vector<HapticRecord>& records() const { return records_; }
    int CountOf(HapticKind kind) const;
    void Clear() { records_.clear(); }
    // Writes a log line per haptic (the headless runner turns it on).
    void SetLogPlays(bool on) { logPlays_ = on; }

private:
    void Add(HapticRecord record);

    std::vector<HapticRecord> records_;
    bool logPlays_ = false;
};

}  // namespace platform
