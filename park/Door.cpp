/*
 * Tweens the door's width, killing the running tween first so that opening and closing never pull
 * against each other.
 */
#include "park/Door.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void Door::ScaleTo(float x) {
    tween.Kill();
    tween = platform::Tweens::ScaleX(transform(), x, Constants::kSeconds);
}

}  // namespace game
