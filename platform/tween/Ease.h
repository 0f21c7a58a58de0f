#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to its eased progress.
namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

struct EaseConstants {
    static constexpr Ease kDefault = Ease::OutQuad;  // every tween unless told otherwise
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr int kCount = static_cast<int>(Ease::OutBack) + 1;
};

// Eased progress; t is clamped to [0, 1], so 0 and 1 map exactly to 0 and 1.
// OutBack goes past 1 on the way.
float EaseValue(Ease ease, float t);

}  // namespace platform
