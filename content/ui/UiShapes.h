#pragma once
// The one shape the canvas's drawings are made of: a rounded rect.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace content {

// A rounded rect centred at `at` from its parent's middle, in reference
// pixels, that catches no pointer.
platform::GameObject* AddRoundedRect(platform::Transform& parent, const char* name, platform::Vector2 at,
                                     platform::Vector2 size, uint32_t rgb, float radius, float alpha = 1.f);

// An empty panel node under parent: its rect anchored at `anchor` of the
// parent, placed at `at` with `size`, in reference pixels.
platform::GameObject* Node(platform::Transform& parent, const char* name, platform::Vector2 anchor, platform::Vector2 at,
                           platform::Vector2 size);

// Bold words filling their parent, that catch no pointer.
platform::Text* AddWords(platform::Transform& parent, const char* name, const char* words, int size, uint32_t rgb);

}  // namespace content
