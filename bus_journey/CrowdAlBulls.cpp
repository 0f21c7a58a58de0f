/*
 * Moves every unhit bull toward a goal set afresh from its own position, while lifeTimer runs
 * down. When the time is up the whole herd is hidden, hit bulls included. Disappear hides a single
 * bull through a delayed routine.
 */
#include "bus_journey/CrowdAlBulls.h"

#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

void CrowdAlBulls::OnStart() { StartMembers(false); }

void CrowdAlBulls::OnFixedStep() {
    if (isStartUp) {
        for (auto& [key, state] : memberHit) {
            platform::GameObject* bull = state.member.get();
            if (state.hit || !bull) continue;
            platform::Transform& t = bull->transform();
            // The goal always lies ahead: a bull never arrives and runs on.
            platform::Vector3 ahead(t.localRotation().y > 0.f ? runDistance : -runDistance, 0.f, 0.f);
            SetAnimatorFloat(*bull, "speed", Tuning::kRunAnimation);
            MoveTargetlocalPos(&t, t.localPosition() + ahead, Tuning::kSpeed);
        }
    }
    if (lifeTimer >= 0.f && isStartUp) lifeTimer -= platform::Time::fixedDeltaTime();
    if (lifeTimer < 0.f && isStartUp) {
        // lifeTimer stays below zero, so a herd started again would run for one step only.
        isStartUp = false;
        for (const auto& handle : peoples) {
            if (platform::GameObject* bull = handle.get()) bull->SetActive(false);
        }
    }
}

void CrowdAlBulls::Disappear(platform::GameObject* object) {
    if (object) StartRoutine(DisappearLater(object));
}

// The coroutine keeps its own handle across the wait and resolves it afterwards, because the bull
// may be gone by then.
platform::Routine CrowdAlBulls::DisappearLater(platform::Handle<platform::GameObject> object) {
    co_await platform::WaitSeconds{Tuning::kHideDelay};
    if (platform::GameObject* bull = object.get()) bull->SetActive(false);
}

}  // namespace game
