/*
 * Scales a pop-up in from zero and uses open_ to keep the hiding and showing of the player in
 * pairs, also when the pop-up is destroyed while open.
 */
#include "hud/PopUp.h"

#include "park/ParkLinks.h"
#include "park/Player.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void PopUp::Open(float scale) {
    popTween_.Kill();
    transform().SetLocalScale(platform::Vector3(0.f));
    gameObject()->SetActive(true);
    popTween_ = platform::Tweens::Scale(transform(), scale, Constants::kPopSeconds).SetEase(platform::Ease::OutBack);
    // Opening an open pop-up replays the pop but does not hide the player a second time.
    if (!open_) {
        open_ = true;
        if (Player* player = ParkLinks::Player()) player->Hide();
    }
}

void PopUp::Close() {
    popTween_.Kill();
    gameObject()->SetActive(false);
    if (!open_) return;
    open_ = false;
    if (Player* player = ParkLinks::Player()) player->Show();
}

void PopUp::OnDestroy() {
    popTween_.Kill();
    if (open_) {
        open_ = false;
        if (Player* player = ParkLinks::Player()) player->Show();
    }
}

}  // namespace game
