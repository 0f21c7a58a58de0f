#include "platform/ui/UiEvents.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

bool Live(const GameObject* go) { return go && go->activeInHierarchy() && !go->IsDestroyed(); }

void CollectRootCanvases(GameObject* go, std::vector<Canvas*>& out) {
    if (!Live(go)) return;
    if (Canvas* canvas = go->GetComponent<Canvas>(); canvas && canvas->enabled()) {
        out.push_back(canvas);
        return;  // a nested canvas draws with this one
    }
    for (Transform* child : go->transform().children()) CollectRootCanvases(child->gameObject(), out);
}

void CollectGraphics(GameObject* go, std::vector<Graphic*>& out) {
    if (!Live(go)) return;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (g->enabled()) out.push_back(g);
    }
    for (Transform* child : go->transform().children()) CollectGraphics(child->gameObject(), out);
}

std::vector<Canvas*> RootCanvasesInOrder() {
    std::vector<Canvas*> canvases;
    Engine* engine = Engine::Current();
    if (!engine) return canvases;
    for (GameObject* root : engine->AllRootObjects()) CollectRootCanvases(root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

bool Hits(const Graphic& g, const Vector2& screenPoint, const Vector2& screenSize) {
    const RectTransform* rt = g.rectTransform();
    const Canvas* canvas = g.gameObject()->GetComponentInParent<Canvas>();
    if (!rt || !canvas) return false;
    return rt->ScreenRect().Contains(canvas->ScreenToReference(screenPoint, screenSize));
}

// The nearest enabled button from the hit object up to its canvas.
Button* OwningButton(const Graphic& g) {
    for (Transform* t = &g.gameObject()->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (Button* b : go->GetComponents<Button>()) {
            if (b->enabled()) return b;
        }
        if (go->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace

std::vector<Graphic*> UiEvents::GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (Canvas* canvas : RootCanvasesInOrder()) CollectGraphics(canvas->gameObject(), out);
    return out;
}

Graphic* UiEvents::RaycastTop(const Vector2& screenPoint, const Vector2& screenSize) {
    const std::vector<Graphic*> drawn = GraphicsInDrawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if ((*it)->raycastTarget && Hits(**it, screenPoint, screenSize)) return *it;
    }
    return nullptr;
}

Button* UiEvents::HitTest(const Vector2& screenPoint, const Vector2& screenSize) {
    Graphic* top = RaycastTop(screenPoint, screenSize);
    if (!top) return nullptr;
    Button* button = OwningButton(*top);
    return button && button->IsInteractable() ? button : nullptr;
}

bool UiEvents::Click(Button* button) {
    if (!button || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

bool UiEvents::ClickAt(const Vector2& screenPoint, const Vector2& screenSize) {
    return Click(HitTest(screenPoint, screenSize));
}

}  // namespace platform
