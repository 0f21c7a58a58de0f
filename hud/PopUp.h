#pragma once
// What the park pop-ups share: they pop in from nothing, and while one is open
// the player character is hidden and cannot move. The character follows the
// pop-up's own open and close, never a mere activation change, so a pop-up
// left active in the scene does not hide the character during a bus level.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace game {

class PopUp : public platform::Component {
public:
    struct Constants {
        static constexpr float kPopSeconds = 0.3f;
    };

    bool isOpen() const { return open_; }

    // Pops in to the given scale, hiding the character.
    void Open(float scale);
    // Hides the pop-up and gives the character back.
    void Close();

    void OnDestroy() override;

private:
    bool open_ = false;
    platform::Tween popTween_;
};

}  // namespace game
