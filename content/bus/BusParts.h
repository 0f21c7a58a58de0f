#pragma once
// Small builders shared by the road, bus and passenger templates: a named
// child at a local pose, a coloured primitive on it.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"

namespace content::bus {

platform::GameObject* AddChild(platform::Transform& parent, const char* name, const platform::Vector3& localPosition,
                               const platform::Quaternion& localRotation = platform::kIdentityRotation);
platform::MeshRenderer* AddShape(platform::GameObject& object, platform::PrimitiveType shape,
                                 const platform::Vector3& size, uint32_t rgb);
// A child carrying only a coloured primitive.
platform::GameObject* AddShapeChild(platform::Transform& parent, const char* name, platform::PrimitiveType shape,
                                    const platform::Vector3& localPosition, const platform::Vector3& size, uint32_t rgb,
                                    const platform::Quaternion& localRotation = platform::kIdentityRotation);

}  // namespace content::bus
