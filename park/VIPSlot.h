#pragma once
// The marker beside the parked VIP car: stepping on it opens the VIP pop-up;
// its circle turns green while the player stands on it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

class VIPSlot : public platform::Component {
public:
    struct Constants {
        static constexpr platform::Color kNormal{1.f, 1.f, 1.f, 1.f};
        static constexpr platform::Color kStanding{0.f, 1.f, 0.f, 1.f};
    };

    // Scene settings.
    platform::Handle<platform::SpriteRenderer> circle;

    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;
    void Reset();

private:
    void Tint(const platform::Color& color);
};

// The player character's collider (tag "Player"); none is not one.
bool IsPlayerCollider(const platform::Collider* other);

}  // namespace game
