#pragma once
// Building blocks for content trees.
#include "platform/core/GameObject.h"

namespace content {

// A new object under parent, keeping its own local placement.
inline platform::GameObject* Child(platform::Transform& parent, const char* name) {
    platform::GameObject* go = platform::GameObject::Create(name);
    go->transform().SetParent(&parent, false);
    return go;
}

inline platform::GameObject* Child(platform::GameObject& parent, const char* name) {
    return Child(parent.transform(), name);
}

}  // namespace content
