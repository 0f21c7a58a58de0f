/*
 * Each late frame sets the world position alone; rotation and scale are not touched.
 */
#include "platform/animation/PositionConstraint.h"

#include "platform/core/GameObject.h"

namespace platform {

void PositionConstraint::OnLateFrame() {
    if (GameObject* from = source.get()) transform().SetPosition(from->transform().position() + translationOffset);
}

}  // namespace platform
