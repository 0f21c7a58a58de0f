/*
 * Sets an image's fill amount to values inside, outside and at the ends of 0..1, plus infinity and
 * NaN, and reads back what was kept.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/UiScene.h"

namespace platform::ui_test {
namespace {

TEST(UiImage, FillAmountIsClampedToZeroOne) {
    UiScene scene;
    auto* image = scene.canvasObject->AddComponent<Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
    const struct {
        float in, out;
    } cases[] = {
        {-0.5f, 0.f},
        {0.f, 0.f},
        {0.25f, 0.25f},
        {1.f, 1.f},
        {1.5f, 1.f},
        {std::numeric_limits<float>::infinity(), 1.f},
        {std::numeric_limits<float>::quiet_NaN(), 0.f},  // e.g. 0/0 from an empty timer
    };
    for (const auto& c : cases) {
        // NaN compares false with both limits, so a plain range check can let it through; it has
        // to end as 0.
        image->SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.out) << "in = " << c.in;
    }
}

}  // namespace
}  // namespace platform::ui_test
