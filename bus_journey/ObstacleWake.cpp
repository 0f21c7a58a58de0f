#include "bus_journey/ObstacleWake.h"

#include "bus_journey/Bus.h"
#include "platform/core/GameObject.h"

namespace game {

void ObstacleWake::OnStart() {
    for (platform::Collider* c : gameObject()->GetComponentsInChildren<platform::Collider>(true)) {
        if (!c->enabled()) continue;  // stays as its obstacle set it
        c->SetEnabled(false);
        held_.emplace_back(c);
    }
    OnFixedStep();  // a bus already beside it wakes it before the first step
}

void ObstacleWake::OnFixedStep() {
    const Bus* bus = Bus::Instance.get();
    if (awake_ || !bus || bus->IsDestroyed()) return;
    platform::Vector3 d = bus->transform().position() - transform().position();
    d.y = 0.f;
    if (platform::V3::Magnitude(d) <= Tuning::kWakeDistance) Wake();
}

void ObstacleWake::Wake() {
    awake_ = true;
    for (const auto& handle : held_) {
        if (platform::Collider* c = handle.get()) c->SetEnabled(true);
    }
    held_.clear();
    platform::Destroy(this);
}

}  // namespace game
