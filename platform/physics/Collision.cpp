/*
 * Reads the other side and the contacts of a collision, with null or a blank contact where there
 * is none.
 */
#include "platform/physics/Collision.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace platform {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Transform* Collision::transform() const { return collider ? &collider->gameObject()->transform() : nullptr; }

const ContactPoint& Collision::GetContact(int index) const {
    // Static because a reference to it is returned.
    static const ContactPoint kBlank{};
    if (contacts.empty()) return kBlank;
    int last = static_cast<int>(contacts.size()) - 1;
    // With three contacts, index 7 reads the last and -1 the first.
    return contacts[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace platform
