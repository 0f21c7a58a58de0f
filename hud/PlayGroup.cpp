#include "hud/PlayGroup.h"

#include "platform/core/GameObject.h"

namespace game {

void PlayGroup::OpenOrCloseAll(bool open) {
    for (platform::Transform* child : transform().children()) child->gameObject()->SetActive(open);
}

}  // namespace game
