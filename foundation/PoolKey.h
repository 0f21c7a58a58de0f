#pragma once
// The key of one named pool: the name as the creator spelled it and the root
// object that parents the pool's idle items.
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

struct PoolKey {
    std::string name;
    platform::Handle<platform::GameObject> parent;

    // The root's transform, or none once the root is gone.
    platform::Transform* parentTransform() const;
    // Same name ignoring case and a root that still exists.
    bool Matches(std::string_view requested) const;

    // Ordinal, culture-free: only ASCII letters change case.
    static bool SameName(std::string_view a, std::string_view b);
    static std::string UpperName(std::string_view name);
};

}  // namespace game
