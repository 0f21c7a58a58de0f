/*
 * Turns the box colliders on and under one object into a navigation mesh and hands it to
 * Navigation. Enabling only notes the surface in a shared pending slot, so BuildPending can build
 * it before its own OnStart runs; whichever comes first sets built_ and the other then does
 * nothing. A second shared slot remembers whose mesh is installed, so destroying some other
 * surface leaves the area alone.
 */
#include "platform/navigation/NavMeshSurface.h"

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"

namespace platform {
namespace {

Handle<NavMeshSurface>& Pending() {
    static Handle<NavMeshSurface> pending;
    return pending;
}

Handle<NavMeshSurface>& Owner() {
    static Handle<NavMeshSurface> owner;
    return owner;
}

NavMeshBox WorldBox(const BoxCollider& box, bool walkable) {
    const Transform& t = box.transform();
    NavMeshBox out;
    out.center = t.TransformPoint(box.center);
    out.rotation = t.rotation();
    // abs keeps the extents positive under a mirrored scale: size 4 at scale -2 gives 4.
    out.halfExtents = glm::abs(box.size * t.lossyScale()) * 0.5f;
    out.walkable = walkable;
    return out;
}

}  // namespace

void NavMeshSurface::OnEnable() {
    if (!built_) Pending() = this;
}

void NavMeshSurface::OnStart() {
    if (!built_) BuildNavMesh();
}

void NavMeshSurface::OnDestroy() {
    if (Owner().get() == this) {
        Navigation::Clear();
        Owner() = nullptr;
    }
    if (Pending().get() == this) Pending() = nullptr;
}

void NavMeshSurface::BuildPending() {
    NavMeshSurface* surface = Pending().get();
    if (surface && !surface->IsDestroyed() && surface->isActiveAndEnabled() && !surface->built_) surface->BuildNavMesh();
}

std::vector<NavMeshBox> NavMeshSurface::CollectBoxes() const {
    std::vector<NavMeshBox> boxes;
    for (BoxCollider* box : gameObject()->GetComponents<BoxCollider>()) {
        if (box->enabled() && !box->isTrigger()) boxes.push_back(WorldBox(*box, true));
    }
    for (BoxCollider* box : gameObject()->GetComponentsInChildren<BoxCollider>()) {
        // The object's own boxes are ground already and must not come back as obstacles.
        if (box->gameObject() == gameObject() || !box->isActiveAndEnabled() || box->isTrigger()) continue;
        if (box->attachedRigidbody()) continue;  // moving things are not part of the area
        boxes.push_back(WorldBox(*box, false));
    }
    return boxes;
}

bool NavMeshSurface::BuildNavMesh() {
    // Set before the outcome is known, so after a build that finds nothing only a direct call
    // tries again.
    built_ = true;
    if (Pending().get() == this) Pending() = nullptr;
    auto mesh = NavMesh::Build(CollectBoxes(), settings);
    if (!mesh) {
        Log::Warning("NavMeshSurface: nothing walkable under '" + gameObject()->name() + "'");
        return false;
    }
    Log::Info("walkable area: " + std::to_string(mesh->polygonCount()) + " polygons");
    Navigation::Set(std::move(mesh));
    Owner() = this;
    return true;
}

}  // namespace platform
