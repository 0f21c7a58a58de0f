/*
 * Tests the static Vibration front end, which clamps its arguments and passes them to whichever
 * device is set. A recording device keeps each call as a record, so the tests can read back kind,
 * strength, duration and time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/device/NullVibration.h"
#include "platform/device/RecordingVibration.h"
#include "platform/device/Vibration.h"

namespace platform {
namespace {

// The device pointer is global while the recorder belongs to the fixture, so the destructor clears
// it before the recorder dies.
struct VibrationScene : ::testing::Test {
    RecordingVibration device;
    VibrationScene() { Vibration::SetDevice(&device); }
    ~VibrationScene() override { Vibration::SetDevice(nullptr); }
};

TEST_F(VibrationScene, ValuesAreClampedToTheDeviceRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float given, played;
    };
    // NaN needs its own case: every ordered comparison with it is false, so a plain min/max clamp
    // may let it through. It must play as 0.
    const std::vector<Case> cases = {{0.5f, 0.5f}, {1.5f, 1.f}, {-0.2f, 0.f}, {0.f, 0.f}, {1.f, 1.f}, {nan, 0.f}};
    for (const Case& c : cases) {
        device.Clear();
        Vibration::Emphasis(c.given, c.given);
        Vibration::Constant(c.given, c.given, 1.f);
        ASSERT_EQ(device.records().size(), 2u);
        for (const HapticRecord& r : device.records()) {
            EXPECT_EQ(r.amplitude, c.played) << c.given;
            EXPECT_EQ(r.frequency, c.played) << c.given;
        }
    }
}

TEST_F(VibrationScene, RecordsKindDurationAndTime) {
    Engine engine;
    engine.Frame(0.5f);
    Vibration::Constant(1.5f, 0.f, 1.f);  // the crash haptic: too strong for the device
    Vibration::Constant(1.f, 0.f, -3.f);
    Vibration::Emphasis(1.f, 0.5f);
    Vibration::Stop();
    const auto& r = device.records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, HapticKind::Constant);
    EXPECT_EQ(r[0].amplitude, 1.f);
    EXPECT_EQ(r[0].duration, 1.f);
    EXPECT_DOUBLE_EQ(r[0].time, 0.5);
    // A negative duration of -3 is raised to 0, and the call is still recorded.
    EXPECT_EQ(r[1].duration, 0.f);
    EXPECT_EQ(r[2].kind, HapticKind::Emphasis);
    EXPECT_EQ(r[2].frequency, 0.5f);
    EXPECT_EQ(device.CountOf(HapticKind::Stop), 1);
}

TEST(VibrationWithoutRecorder, NoDeviceOrTheNullDeviceDoNothing) {
    Vibration::SetDevice(nullptr);
    Vibration::Emphasis(1.f, 0.5f);
    Vibration::Constant(1.f, 0.5f, 1.f);
    Vibration::Stop();
    NullVibration none;
    Vibration::SetDevice(&none);
    EXPECT_EQ(Vibration::device(), &none);
    Vibration::Emphasis(1.f, 0.5f);
    // none is a local, so it is detached before it goes out of scope.
    Vibration::SetDevice(nullptr);
}

}  // namespace
}  // namespace platform
