#pragma once
// The zone at a queue's head where a checker stands. Serving opens while the
// player stands in it, or for good once a staff member is hired, and the
// queue's door follows.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {
class Collider;
}

namespace game {

class FacilityPlay;
class SlotItem;
class SlotPath;

class SlotTrigger : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr platform::Color kMarkerIdle{1.f, 1.f, 1.f, 1.f};
        static constexpr platform::Color kMarkerActive{0.f, 1.f, 0.f, 1.f};
    };

    platform::Handle<SlotItem> slotItem;
    platform::Handle<SlotPath> slotPath;
    platform::Handle<platform::SpriteRenderer> marker;
    bool staffed = false;

    void Init(FacilityPlay* facility);
    void SetUnlockState(bool unlocked);
    void HireStaff(platform::GameObject* staff);
    bool CheckPassWait();

    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

private:
    bool IsPlayer(const platform::Collider* other) const;
    void SetMarker(const platform::Color& c);
};

}  // namespace game
