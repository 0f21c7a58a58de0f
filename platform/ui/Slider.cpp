/*
 * Every change of the value runs through Apply, which clamps it, stops if nothing changed, redraws
 * the fill and then tells the listeners.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::Clamped(float v) const {
    // NaN would pass through std::clamp and differ from every stored value, so it becomes the
    // minimum.
    if (std::isnan(v)) v = minValue_;
    // A range given backwards still holds the value between its ends.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Apply(float v, bool notify) {
    const float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    // Comes last, so a listener sees the new value and fill.
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.f;
    return Mathf::Clamp01(Mathf::InverseLerp(minValue_, maxValue_, value_));
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, Mathf::Clamp01(t))); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    SetValue(value_);
    // Needed even when the value stays the same, since Apply then returns early: value 1 in 0..4
    // fills 0.25, but 0 once the minimum is 1.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    fill->anchorMin = {0.f, 0.f};
    fill->anchorMax = {normalizedValue(), 1.f};
    fill->sizeDelta = {0.f, 0.f};
    fill->anchoredPosition = {0.f, 0.f};
}

}  // namespace platform
