#pragma once
// A queue's unlock pad: the player pays into it bill by bill while standing on
// it; paid off, the queue opens and the next pads of the park are offered,
// the main chain with a camera hint over the new pad.
#include <any>
#include <memory>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
}

namespace game {

class Player;
class SlotQuene;

class UnlockRegion : public platform::Component {
public:
    struct Constants {
        static constexpr int kUnlocked = 0;
        static constexpr int kNotOffered = -1;
        static constexpr float kPayDuration = 3.f;   // seconds for the whole cost
        static constexpr float kFullRing = 360.f;
        static constexpr int kLastHintedSeq = 6;     // later table pads open quietly on this one
        static constexpr int kStaffOrder = 2;        // pads of this order open on a staff hire
        static constexpr float kHintSeconds = 2.f;
        static constexpr float kUnlockVolume = 1.f;
    };
    struct Names {
        static constexpr const char* kFillMaterial = "Entities/Material/_fill";
        static constexpr const char* kTipTemplate = "Prefabs/Misc/tip";
        static constexpr const char* kUnlockSound = "unlocked";
        static constexpr const char* kArc = "_Arc2";
    };

    // Scene settings.
    int facilityIdx = 0;
    int orderIdx = 0;
    platform::Handle<platform::TextMesh> unlockTxt;
    platform::Handle<platform::GameObject> unlockItem;
    platform::Handle<platform::ParticleSystem> unlockEffect;
    platform::Handle<platform::SpriteRenderer> progressBar;

    // Owned by the code.
    int unlockSeq = -1;
    float payDuration = Constants::kPayDuration;
    int cost = 0;
    int remaining = 0;
    std::shared_ptr<platform::Material> fillMaterial;
    std::shared_ptr<platform::Material> fillTemplate;
    platform::Handle<SlotQuene> ownerQuene;
    platform::Tween payTween;
    std::shared_ptr<platform::Prefab> tipTemplate;

    void SetInit(int facility, int order, SlotQuene* queue);
    void ShowUnlockItem(bool shown);
    void OpenRegion();
    void ShowRegionTip();
    void StartPaying(int amount, Player* player);

    // The park visit is over: a running hint stops where it is and never
    // moves the camera or frees the character later.
    void CancelTip();
    // The same for every pad of the running scene.
    static void CancelAllTips();

    bool paying() const { return payTween.IsActive(); }
    bool hinting() const { return tipTimer_.IsActive(); }

    void OnSlotUnlocked(GameEventType id, platform::Component* sender, const std::any& payload);
    void OnStaffHired(GameEventType id, platform::Component* sender, const std::any& payload);
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;
    void OnDestroy() override;

private:
    void ShowRemaining(float arc);
    void Save();
    void PaidOff();
    void KillPayment();

    EventSubscription unlockListener_;
    EventSubscription staffListener_;
    platform::Tween tipTimer_;
    platform::Handle<platform::GameObject> tip_;
};

}  // namespace game
