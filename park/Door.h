#pragma once
// A queue's door: opened by scaling it to zero width, closed by scaling back.
#include "park/SlotItem.h"
#include "platform/tween/Tween.h"

namespace game {

class Door : public SlotItem {
public:
    struct Constants {
        static constexpr float kOpenScale = 0.f;
        static constexpr float kClosedScale = 1.f;
        static constexpr float kSeconds = 0.3f;
    };

    platform::Tween tween;  // the one running now

    void DoTrigger() override { ScaleTo(Constants::kOpenScale); }
    void UndoTrigger() override { ScaleTo(Constants::kClosedScale); }

private:
    void ScaleTo(float x);
};

}  // namespace game
