/*
 * Turns each haptic call into a record and hands it to Add, which stamps it, logs it if asked and
 * appends it. Records therefore stand in the order of the calls, stops included, and pile up until
 * Clear.
 */
#include "platform/device/RecordingVibration.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Gives for example "haptic constant 0.50 1.00 for 0.25 s". snprintf cuts a text longer than the
// buffer, so huge values shorten the line instead of overrunning it.
std::string Describe(const HapticRecord& r) {
    char text[96];
    switch (r.kind) {
        case HapticKind::Emphasis:
            std::snprintf(text, sizeof text, "haptic emphasis %.2f %.2f", r.amplitude, r.frequency);
            break;
        case HapticKind::Constant:
            std::snprintf(text, sizeof text, "haptic constant %.2f %.2f for %.2f s", r.amplitude, r.frequency,
                          r.duration);
            break;
        case HapticKind::Stop:
            std::snprintf(text, sizeof text, "haptic stop");
            break;
    }
    return text;
}

}  // namespace

void RecordingVibration::PlayEmphasis(float amplitude, float frequency) {
    // The trailing 0 is the time, which Add overwrites.
    Add(HapticRecord{HapticKind::Emphasis, amplitude, frequency, 0.f, 0});
}

void RecordingVibration::PlayConstant(float amplitude, float frequency, float duration) {
    Add(HapticRecord{HapticKind::Constant, amplitude, frequency, duration, 0});
}

void RecordingVibration::Stop() { Add(HapticRecord{HapticKind::Stop, 0.f, 0.f, 0.f, 0}); }

int RecordingVibration::CountOf(HapticKind kind) const {
    return static_cast<int>(
        std::count_if(records_.begin(), records_.end(), [&](const HapticRecord& r) { return r.kind == kind; }));
}

void RecordingVibration::Add(HapticRecord record) {
    // The unscaled clock keeps the spacing of the records independent of the game's time scale.
    record.time = Time::unscaledTimeAsDouble();
    if (logPlays_) Log::Info(Describe(record));
    records_.push_back(record);
}

}  // namespace platform
