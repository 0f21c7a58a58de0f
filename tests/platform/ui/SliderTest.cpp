/*
 * Checks a slider with the range 0 to 10: how it clamps and rounds its value, when it tells its
 * listeners, and how it sizes its fill rect. The fixture records each value a listener hears, so a
 * test can compare the notifications as well as the final value.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/ui/UiScene.h"

namespace platform::ui_test {
namespace {

class UiSlider : public ::testing::Test {
protected:
    UiSlider() {
        // The range is set before the listener is added, so this step cannot put an entry in the
        // record.
        slider->SetMaxValue(10.f);
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    UiScene scene;
    // The initializer uses the scene, so the scene must stay declared above it.
    Slider* slider = scene.canvasObject->AddComponent<Slider>();
    std::vector<float> heard;
};

TEST_F(UiSlider, ValueIsClampedToTheRange) {
    const struct {
        float in, out;
    } cases[] = {
        {5.f, 5.f},
        {-3.f, 0.f},
        {12.f, 10.f},
        {std::numeric_limits<float>::quiet_NaN(), 0.f},
    };
    for (const auto& c : cases) {
        slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.out) << "in = " << c.in;
    }
}

TEST_F(UiSlider, ListenersHearRealChangesOnly) {
    slider->SetValue(4.f);
    slider->SetValue(4.f);
    // Clamped to 10, which differs from 4 and is heard. The 30 that follows also clamps to 10, so
    // nothing has changed and it stays silent.
    slider->SetValue(20.f);
    slider->SetValue(30.f);  // still the maximum
    slider->SetValueWithoutNotify(2.f);
    EXPECT_EQ(heard, (std::vector<float>{4.f, 10.f}));
    EXPECT_FLOAT_EQ(slider->value(), 2.f);
}

TEST_F(UiSlider, NarrowingTheRangeClampsTheValue) {
    slider->SetValue(8.f);
    slider->SetMaxValue(5.f);
    EXPECT_FLOAT_EQ(slider->value(), 5.f);
    slider->SetMinValue(6.f);  // backwards range: held between its ends
    EXPECT_FLOAT_EQ(slider->value(), 5.f);
    slider->SetMinValue(5.f);  // empty range
    // With both ends at 5 the fraction would be 0 / 0, so an empty range has to give 0 and not
    // NaN.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.f);
}

TEST_F(UiSlider, WholeNumbersRoundAndFillFollowsTheValue) {
    RectTransform* fill = scene.Element("fill", {0, 0}, {0, 0}, {0, 0});
    slider->fillRect = fill;
    slider->wholeNumbers = true;
    slider->SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    // 2.6 rounds to 3, which is 0.3 of the range, so the fill grows from nothing to 324 of its
    // parent's 1080 pixels and takes the full height.
    EXPECT_FLOAT_EQ(fill->ScreenRect().width, 1080.f * 0.3f);
    EXPECT_FLOAT_EQ(fill->ScreenRect().height, 1920.f);
}

}  // namespace
}  // namespace platform::ui_test
