/*
 * Places the main camera in the park, either by copying the character's position plus an offset in
 * each late frame or by tweening to a fixed view. Copying needs both isFollowing and a live
 * followTarget, and the fixed views clear the target so that their tween alone moves the camera.
 * SetParkView ends such a view: it flies back and resumes following on arrival.
 */
#include "park/CameraCanival.h"

#include "foundation/GAMEManager.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "platform/tween/Tweens.h"

namespace game {

void CameraCanival::OnCreate() {
    if (GAMEManager* registry = GAMEManager::Instance()) registry->CameraPark(this);
    followOffset = targetInitOffset;
}

void CameraCanival::OnLateFrame() {
    if (!isFollowing) return;
    platform::GameObject* target = followTarget.get();
    if (!target) return;
    // With the default offset, a character at (3, 0, 5) puts the camera at (3, 12, -7).
    desiredPosition = target->transform().position() + followOffset;
    transform().SetPosition(desiredPosition);
}

void CameraCanival::SetParkViewInstance() {
    followOffset = targetInitOffset;  // the scene may set the offset after creation
    Player* player = ParkLinks::Player();
    followTarget = player ? player->gameObject() : nullptr;
    if (player) desiredPosition = player->transform().position() + followOffset;
    isFollowing = true;
    // The main camera comes from a bus view; the park is seen at its own angle.
    transform().SetRotation(platform::Euler(Constants::kParkPitch, viewYaw, 0.f));
}

void CameraCanival::SetParkView() {
    followOffset = targetInitOffset;
    Player* player = ParkLinks::Player();
    followTarget = player ? player->gameObject() : nullptr;
    // The goal is fixed when the flight starts. If the character has moved by arrival, the first
    // following frame jumps to its new place.
    if (player) desiredPosition = player->transform().position() + followOffset;
    // Following stays off during the flight; OnLateFrame would otherwise overwrite the tween's
    // position in each frame.
    isFollowing = false;
    platform::Tweens::Rotate(transform(), {Constants::kParkPitch, viewYaw, 0.f}, Constants::kBackFlight)
        .SetEase(platform::Ease::Linear);
    platform::Handle<CameraCanival> self(this);
    platform::Tweens::Move(transform(), desiredPosition, Constants::kBackFlight)
        .SetEase(platform::Ease::InOutSine)
        .OnComplete([self] {
            if (CameraCanival* camera = self.get()) camera->OnParkViewReached();
        });
}

void CameraCanival::OnParkViewReached() {
    isFollowing = true;
    if (Player* player = ParkLinks::Player()) player->enableMove = true;
}

void CameraCanival::SetTipView(const platform::Vector3& p) {
    followTarget = nullptr;
    // Behind the pad along the view's heading, so the pitch puts it mid-screen.
    platform::Vector3 back = platform::Euler(0.f, viewYaw, 0.f) * platform::Vec3::back;
    // At yaw 0 a pad at the origin gives (0, 15, -15). Equal height and setback match the 45
    // degree pitch, so changing one alone moves the pad off centre.
    platform::Vector3 to = p + platform::Vec3::up * Constants::kTipDistance + back * Constants::kTipDistance;
    platform::Tweens::Move(transform(), to, Constants::kBackFlight).SetEase(platform::Ease::InOutSine);
}

void CameraCanival::SetBalloonState(platform::Transform& point) {
    followTarget = nullptr;
    platform::Tweens::Move(transform(), point.position(), Constants::kBalloonMove);
    platform::Tweens::Rotate(transform(), point.eulerAngles(), Constants::kBalloonMove);
}

void CameraCanival::SaveLastPos() { savedPosition = transform().position(); }
void CameraCanival::ReadLastPos() { transform().SetPosition(savedPosition); }

}  // namespace game
