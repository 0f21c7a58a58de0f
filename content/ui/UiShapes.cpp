/*
 * Small builders for canvas nodes: each makes a named child, gives it a RectTransform and, where
 * something is to be drawn, an Image or Text. They return what they made, so callers can go on to
 * adjust it or hang more under it.
 */
#include "content/ui/UiShapes.h"

#include "content/Tree.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

platform::GameObject* AddRoundedRect(platform::Transform& parent, const char* name, platform::Vector2 at,
                                     platform::Vector2 size, uint32_t rgb, float radius, float alpha) {
    platform::GameObject* go = Child(parent, name);
    go->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, at, size);
    auto* image = go->AddComponent<platform::Image>();
    image->color = platform::Color::Hex(rgb, alpha);
    image->cornerRadius = radius;
    image->raycastTarget = false;
    return go;
}

platform::Text* AddWords(platform::Transform& parent, const char* name, const char* words, int size, uint32_t rgb) {
    platform::GameObject* go = Child(parent, name);
    // No position or size is taken: the parent's rect sets the box, so resizing the parent also
    // resizes the area of the words.
    go->AddComponent<platform::RectTransform>()->Stretch();
    auto* text = go->AddComponent<platform::Text>();
    text->text = words;
    text->fontSize = size;
    text->bold = true;
    text->color = platform::Color::Hex(rgb);
    text->raycastTarget = false;
    return text;
}

platform::GameObject* Node(platform::Transform& parent, const char* name, platform::Vector2 anchor, platform::Vector2 at,
                           platform::Vector2 size) {
    // Without an Image or Text the node draws nothing itself; it only gives children a rect to be
    // placed in.
    platform::GameObject* go = Child(parent, name);
    go->AddComponent<platform::RectTransform>()->Place(anchor, at, size);
    return go;
}

}  // namespace content
