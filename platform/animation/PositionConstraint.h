#pragma once
// Keeps its object at a source object's world position plus a world
// offset, after everything else moved in the frame (physics included). For a
// marker over a part that physics carries off. No source: it stays put.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class PositionConstraint : public Component {
public:
    Handle<GameObject> source;
    Vector3 translationOffset{0.f};  // world units

    void OnLateFrame() override;
};

}  // namespace platform
