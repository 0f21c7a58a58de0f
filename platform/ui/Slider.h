#pragma once
// A value between a minimum and a maximum, shown as a fill growing from the left.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDefaults.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Slider : public Component {
public:
    bool interactable = true;
    // Rounds every value to a whole number.
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    // Stretched over the left part of its parent as the value grows.
    Handle<RectTransform> fillRect;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    float value() const { return value_; }
    // Position of the value within the range, 0..1 (0 for an empty range).
    float normalizedValue() const;

    // Clamped to the range; listeners hear of a real change only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t);
    // The value is clamped again to a new range (and listeners told).
    void SetMinValue(float v);
    void SetMaxValue(float v);

    void UpdateVisuals();
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamped(float v) const;
    void Apply(float v, bool notify);

    float minValue_ = 0.f;
    float maxValue_ = UiDefaults::sliderMax;
    float value_ = 0.f;
};

}  // namespace platform
