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

// The object's canvas, if it makes it draw: its first canvas, when enabled.
const Canvas* DrawingCanvas(const GameObject* go) {
    const Canvas* canvas = go->GetComponent<Canvas>();
    return canvas && canvas->enabled() ? canvas : nullptr;
}

// A canvas draws its own tree when it is the drawing canvas of a live object
// below live objects none of which draws a canvas (a nested one draws with it).
bool IsRootCanvas(const Canvas* canvas) {
    const GameObject* go = canvas->gameObject();
    if (!Live(go) || DrawingCanvas(go) != canvas) return false;
    for (const Transform* t = go->transform().parent(); t; t = t->parent()) {
        if (!Live(t->gameObject()) || DrawingCanvas(t->gameObject())) return false;
    }
    return true;
}

void CollectGraphics(GameObject* go, std::vector<Graphic*>& out) {
    if (!Live(go)) return;
    for (const auto& c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && !g->IsDestroyed() && g->enabled()) out.push_back(g);
    }
    for (Transform* child : go->transform().children()) CollectGraphics(child->gameObject(), out);
}

// Found in the canvas registry rather than by walking every object of the
// scenes; kept between frames, asked once per frame and per pointer event.
struct CanvasOrder {
    std::vector<Canvas*> found;
    struct Placed {
        Canvas* canvas = nullptr;
        std::vector<uint32_t> path;
    };
    std::vector<Placed> placed;
    size_t used = 0;
    std::vector<Canvas*> sorted;
};

const std::vector<Canvas*>& RootCanvasesInOrder() {
    static CanvasOrder order;
    order.sorted.clear();
    Engine* engine = Engine::Current();
    if (!engine) return order.sorted;
    engine->FindObjectsOfType(order.found);
    order.used = 0;
    for (Canvas* canvas : order.found) {
        if (!IsRootCanvas(canvas)) continue;
        if (order.used == order.placed.size()) order.placed.emplace_back();
        CanvasOrder::Placed& p = order.placed[order.used++];
        p.canvas = canvas;
        engine->HierarchyPath(canvas->gameObject(), p.path);
    }
    const auto begin = order.placed.begin();
    const auto end = begin + static_cast<long>(order.used);
    // By sort order, ties in hierarchy order (no two canvases share a path).
    std::sort(begin, end, [](const CanvasOrder::Placed& a, const CanvasOrder::Placed& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder) return a.canvas->sortOrder < b.canvas->sortOrder;
        return a.path < b.path;
    });
    for (auto it = begin; it != end; ++it) order.sorted.push_back(it->canvas);
    return order.sorted;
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
    GraphicsInDrawOrder(out);
    return out;
}

void UiEvents::GraphicsInDrawOrder(std::vector<Graphic*>& out) {
    out.clear();
    for (Canvas* canvas : RootCanvasesInOrder()) CollectGraphics(canvas->gameObject(), out);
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
