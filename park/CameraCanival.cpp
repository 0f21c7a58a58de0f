#include "park/CameraCanival.h"

#include "foundation/GAMEManager.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "platform/core/GameObject.h"

namespace game {

void CameraCanival::OnCreate() {
    if (GAMEManager* registry = GAMEManager::Instance()) registry->CameraPark(this);
}

void CameraCanival::SetParkView() {
    transform().SetRotation(platform::Euler(Constants::kParkPitch, 0.f, 0.f));
    if (Player* player = ParkLinks::Player()) {
        transform().SetPosition(player->transform().position() + targetInitOffset);
    }
}

// ---- the unlock pads' hint ----

void CameraCanival::SetTipView(const platform::Vector3& padPosition) {
    transform().SetRotation(platform::Euler(Constants::kParkPitch, 0.f, 0.f));
    transform().SetPosition(padPosition + targetInitOffset);
}

}  // namespace game
