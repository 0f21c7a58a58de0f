#pragma once
// The way back to the bus journey: a ring pad on the ground that empties
// while the player character stands on it; when it is empty the park visit
// ends and the next bus level is built.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace game {

class ExitRegion : public platform::Component {
public:
    struct Constants {
        static constexpr float kFullArc = 360.f, kEmptyArc = 0.f;
        static constexpr float kHoldSeconds = 3.f;
    };

    platform::Handle<platform::SpriteRenderer> progressBar;
    float holdSeconds = Constants::kHoldSeconds;
    std::shared_ptr<platform::Material> fillSource;
    std::shared_ptr<platform::Material> fillMaterial;
    platform::Tween holdTween;

    void OnCreate() override;
    // The ring set after creation gets this zone's own material.
    void SetProgressBar(platform::SpriteRenderer* ring);
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    float arc() const;
    bool counting() const { return holdTween.IsActive(); }

private:
    void StartCountdown();
    void StopCountdown();
    void EndVisit();
    void SetArc(float degrees);
};

}  // namespace game
