/*
 * Turns a staff member toward the visitor being served, then plays the cut animation and its
 * sound.
 */
#include "park/Staff.h"

namespace game {

void Staff::OnCreate() {
    if (!animator.get()) animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
}

void Staff::CheckPass(platform::Transform* visitor) {
    if (visitor) {
        platform::Vector3 to = visitor->position() - transform().position();
        // Dropping the height keeps the figure upright when the visitor stands higher or lower.
        to.y = 0.f;
        if (platform::V3::Magnitude(to) > 1e-5f) transform().SetRotation(platform::LookRotation(to));
    }
    if (platform::Animator* a = animator.get()) a->SetTrigger(Names::kCut);
    if (platform::AudioSource* s = sound.get()) s->Play();
}

}  // namespace game
