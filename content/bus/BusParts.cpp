/*
 * Creates child objects at a local pose and puts coloured primitives on them, so that templates
 * can describe a model as a list of parts. AddShapeChild combines the other two builders.
 */
#include "content/bus/BusParts.h"

namespace content::bus {

platform::GameObject* AddChild(platform::Transform& parent, const char* name, const platform::Vector3& localPosition,
                               const platform::Quaternion& localRotation) {
    platform::GameObject* child = platform::GameObject::Create(name);
    child->transform().SetParent(&parent, false);
    // The local pose is set after parenting, so the child ends up at exactly these values relative
    // to its parent.
    child->transform().SetLocalPosition(localPosition);
    child->transform().SetLocalRotation(localRotation);
    return child;
}

platform::MeshRenderer* AddShape(platform::GameObject& object, platform::PrimitiveType shape,
                                 const platform::Vector3& size, uint32_t rgb) {
    return object.AddComponent<platform::MeshRenderer>(shape, size, platform::Color::Hex(rgb));
}

platform::GameObject* AddShapeChild(platform::Transform& parent, const char* name, platform::PrimitiveType shape,
                                    const platform::Vector3& localPosition, const platform::Vector3& size, uint32_t rgb,
                                    const platform::Quaternion& localRotation) {
    platform::GameObject* child = AddChild(parent, name, localPosition, localRotation);
    AddShape(*child, shape, size, rgb);
    return child;
}

}  // namespace content::bus
