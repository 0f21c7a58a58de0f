#pragma once
// A fresh engine with one canvas, and helpers that hang rect elements under it.
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui_test {

class UiScene {
public:
    UiScene() : canvasObject(GameObject::Create("Canvas")), canvas(canvasObject->AddComponent<Canvas>()) {}

    // An element anchored at one point of its parent (default: the canvas).
    RectTransform* Element(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                           GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&(parent ? parent : canvasObject)->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->Place(anchor, position, size);
        return rt;
    }

    // An image with a button, centred on a reference point.
    Button* ButtonAt(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        RectTransform* rt = Element(name, {0.f, 0.f}, center - size * 0.5f, size, parent);
        GameObject* go = rt->gameObject();
        auto* button = go->AddComponent<Button>();
        button->targetGraphic = go->AddComponent<Image>();
        return button;
    }

    Engine engine;
    GameObject* canvasObject;
    Canvas* canvas;
};

}  // namespace platform::ui_test
