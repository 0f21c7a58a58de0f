#include "content/prefabs/MoneyItem.h"

#include <cstdint>

#include "foundation/FoundationNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

struct MoneyItemLook {
    static constexpr const char* path = game::FoundationNames::kBillTemplate;
    // Footprint 0.5 by 0.25 in the park's units. A money hub overlaps its
    // layers by 0.1, so the height must stay above that.
    static constexpr platform::Vector3 size{0.5f, 0.12f, 0.25f};
    // The green face sits inside the edge and a hair proud of it, so the
    // darker rim shows all round from above.
    static constexpr platform::Vector3 faceSize{0.44f, 0.124f, 0.19f};
    static constexpr uint32_t faceColor = 0x3DBE5A;
    static constexpr uint32_t edgeColor = 0x2A8A40;
    static constexpr float hubOverlap = 0.1f;
};

static_assert(MoneyItemLook::size.y > MoneyItemLook::hubOverlap, "a money hub's layers would not rise");

void BuildMoneyItem(platform::GameObject& root) {
    // The root renderer comes first in the tree: its bounds are the bill's size.
    root.AddComponent<platform::MeshRenderer>(platform::PrimitiveType::Cube, MoneyItemLook::size,
                                             platform::Color::Hex(MoneyItemLook::edgeColor));
    platform::GameObject* face = platform::GameObject::Create("Face");
    face->transform().SetParent(&root.transform(), false);
    face->AddComponent<platform::MeshRenderer>(platform::PrimitiveType::Cube, MoneyItemLook::faceSize,
                                              platform::Color::Hex(MoneyItemLook::faceColor));
}

}  // namespace

void RegisterMoneyItem() { platform::Resources::RegisterPrefab(MoneyItemLook::path, BuildMoneyItem); }

}  // namespace content
