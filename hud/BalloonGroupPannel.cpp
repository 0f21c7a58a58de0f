#include "hud/BalloonGroupPannel.h"

#include "platform/core/GameObject.h"

namespace game {

void BalloonGroupPannel::ShowBalloon() { gameObject()->SetActive(true); }
void BalloonGroupPannel::HideBalloon() { gameObject()->SetActive(false); }
void BalloonGroupPannel::PlayBalloon(int) {}
void BalloonGroupPannel::Fill(int) {}
void BalloonGroupPannel::ShowEnd() {}

}  // namespace game
